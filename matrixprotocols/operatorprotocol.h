#ifndef OPERATORPROTOCOL_H
#define OPERATORPROTOCOL_H

#include "matrixcommandtexts.h"
#include "matrixjobrecords.h"

#include <QList>

// The matrix protocols the operator typed in: templates with the placeholders
// "#id" (the address), "#in" (the input), "#out" (the outputs) in the switch
// template and "#id", "#index" (the scene) in the save and load templates,
// found without regard to case.
//
// A template is read once from left to right as typed. Each placeholder,
// matched longest first so that "#index" is never taken for "#in", is
// replaced by its value; a placeholder that does not belong to the template
// ("#index" in a switch template, "#in" and "#out" in a scene template) stays
// as typed; inserted text is never read again; nothing else in the template
// is special, so a "%" or a digit after "#out" is sent as typed.
//
// Numbers are decimal, or with a non-zero fieldWidth at least two upper-case
// hex digits; the address is then the typed text read as a decimal number,
// else the text as typed. A hex (non-zero format) command whose text is not
// whole hex pairs, or whose two-digit field holds more than FF, and a
// command with a number below zero, are left out and reported.

// Switch commands: one per non-zero output when job.single, else one with the
// non-zero outputs joined by job.joiner and followed by job.end.
MatrixCommandTexts operatorSwitchTexts(const MATRIXCONFIGDATA &job, const QList<int> &outputs);

// The one scene command: job.saveProtocol for mode 0, job.loadProtocol for any other.
MatrixCommandTexts operatorSceneTexts(const MATRIXCONFIGDATA &job, int scene, int mode);

#endif // OPERATORPROTOCOL_H
