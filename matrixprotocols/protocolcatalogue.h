#ifndef PROTOCOLCATALOGUE_H
#define PROTOCOLCATALOGUE_H

#include "commandrenderer.h"
#include "matrixencoding.h"

#include <QString>

// The built-in matrix protocols, held as rows of data. A protocol is found
// by its matrix type code and its exact, case-sensitive name. Its switch
// command and tour sit in a switch row, its scene commands (if any) in a
// scene row. Commands are written in the notation of renderCommand.
//
// A protocol too irregular for the notation names a hook of its own (a plain
// function in its family file) in place of, or beside, its notation; the
// hook gets the same values and may render the regular parts through the
// notation itself.

// Which outputs one switch job commands.
enum class OutputsForm {
    Each,  // one command for each non-zero output, in list order
    Range, // one command naming the first and the last entry of the list
    All,   // one command that names no output
    List,  // one command with every non-zero output in {outputs}
};

// How {id} enters a protocol's commands.
enum class AddressForm {
    Number, // the address text read as a decimal number (or no address at all)
    Text,   // the address exactly as typed
};

enum class TourForm {
    None, // the protocol has no tour command
    Same, // the switch command, with out, first and last all the step's output
    Own,  // a command of its own, for each output of the step
    List, // the switch command once for the input, {outputs} the step's whole range
};

// Code of its own for a command that the notation cannot express; it renders
// the commands for the values (linkage and a tour alike). It may call
// renderCommand or renderCommands for the regular parts.
using CommandHook = RenderedCommands (*)(const CommandValues &values);

struct TourCommand
{
    TourForm form;
    int copies;              // texts added for each command built
    MatrixEncoding encoding; // Own only; the others take the switch command's
    const char *command;     // Own only; null: the switch command (and hook), sent in this encoding
};

constexpr TourCommand noTour()
{
    return {TourForm::None, 0, MatrixEncoding::Ascii, nullptr};
}
constexpr TourCommand sameTour(int copies = 1)
{
    return {TourForm::Same, copies, MatrixEncoding::Ascii, nullptr};
}
constexpr TourCommand ownTour(MatrixEncoding encoding, const char *command, int copies = 1)
{
    return {TourForm::Own, copies, encoding, command};
}
// The switch command's texts, hook included, handed over in another encoding.
constexpr TourCommand sameTextsTour(MatrixEncoding encoding)
{
    return {TourForm::Own, 1, encoding, nullptr};
}
constexpr TourCommand listTour(int copies = 1)
{
    return {TourForm::List, copies, MatrixEncoding::Ascii, nullptr};
}

struct SwitchRow
{
    int typeCode;
    const char *name;
    AddressForm address;
    MatrixEncoding encoding;
    OutputsForm outputs;
    int copies; // 2: each text is added twice in a row
    const char *command; // several commands for one output stand separated by ";"
    TourCommand tour;
    CommandHook hook = nullptr; // used instead of command when set
};

// A null save or recall: the protocol has no command for that direction.
// Either may hold several commands separated by ";", sent in that order.
struct SceneRow
{
    int typeCode;
    const char *name;
    AddressForm address;
    MatrixEncoding encoding;
    const char *save;
    const char *recall;
    int copies = 1; // 2: each text is added twice in a row
    CommandHook saveHook = nullptr;   // used instead of save when set
    CommandHook recallHook = nullptr; // used instead of recall when set
};

// The rows of one or more matrix types, kept in a file of their own.
struct CatalogueFamily
{
    const SwitchRow *switchRows;
    int switchCount;
    const SceneRow *sceneRows;
    int sceneCount;
};

// The families of rows; each family file adds one here and to the
// list in protocolcatalogue.cpp.
const CatalogueFamily &dviSdiFamily();
const CatalogueFamily &hdmiFamily();
const CatalogueFamily &vgaFamily();
const CatalogueFamily &videoFamily();

// Null when the protocol has no such row.
const SwitchRow *findSwitchRow(int typeCode, const QString &name);
const SceneRow *findSceneRow(int typeCode, const QString &name);

#endif // PROTOCOLCATALOGUE_H
