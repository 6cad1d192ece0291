#ifndef PROTOCOLCATALOGUE_H
#define PROTOCOLCATALOGUE_H

#include "commandrenderer.h"
#include "matrixencoding.h"

#include <QString>

// The built-in matrix protocols, held as rows of data. A protocol is found
// by its matrix type code and its exact, case-sensitive name. Its switch
// command and tour sit in a switch row, its scene commands (if any) in a
// scene row. Commands are written in the notation of renderCommand.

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
    Own,  // a command of its own
};

struct TourCommand
{
    TourForm form;
    int copies;              // texts added for each pair of input and output
    MatrixEncoding encoding; // Own only; Same takes the switch command's
    const char *command;     // Own only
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

// Code of its own for a command that the notation cannot express; it renders
// the one command for the values (linkage and a Same tour alike).
using CommandHook = RenderedCommand (*)(const CommandValues &values);

struct SwitchRow
{
    int typeCode;
    const char *name;
    AddressForm address;
    MatrixEncoding encoding;
    OutputsForm outputs;
    int copies; // 2: each text is added twice in a row
    const char *command;
    TourCommand tour;
    CommandHook hook = nullptr; // used instead of command when set
};

struct SceneRow
{
    int typeCode;
    const char *name;
    AddressForm address;
    MatrixEncoding encoding;
    const char *save;
    const char *recall;
};

// The rows of one or more matrix types, kept in a file of their own.
struct CatalogueFamily
{
    const SwitchRow *switchRows;
    int switchCount;
    const SceneRow *sceneRows;
    int sceneCount;
};

// The families built so far; each new family file adds one here and to the
// list in protocolcatalogue.cpp.
const CatalogueFamily &dviSdiFamily();
const CatalogueFamily &vgaFamily();

// Null when the protocol has no such row.
const SwitchRow *findSwitchRow(int typeCode, const QString &name);
const SceneRow *findSceneRow(int typeCode, const QString &name);

#endif // PROTOCOLCATALOGUE_H
