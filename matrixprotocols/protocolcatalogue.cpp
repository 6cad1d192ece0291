/*
 * Finds built-in catalogue rows by scanning the family tables in a fixed order, returning a
 * pointer into the first row whose type code and name match exactly, or null.
 */
#include "protocolcatalogue.h"

namespace {

using Family = const CatalogueFamily &(*)();
// This order decides which row is returned when two families hold the same type code and name.
const Family families[] = {dviSdiFamily, hdmiFamily, vgaFamily, videoFamily};

template <class Row> bool matches(const Row &row, int typeCode, const QString &name)
{
    // The name comparison is exact and case-sensitive against the row's Latin-1 name.
    return row.typeCode == typeCode && name == QLatin1String(row.name);
}

} // namespace

const SwitchRow *findSwitchRow(int typeCode, const QString &name)
{
    for (const Family family : families) {
        // The family is asked for its table on every lookup, and the returned pointer points into
        // that table.
        const CatalogueFamily &rows = family();
        for (int i = 0; i < rows.switchCount; ++i) {
            if (matches(rows.switchRows[i], typeCode, name))
                return &rows.switchRows[i];
        }
    }
    return nullptr;
}

const SceneRow *findSceneRow(int typeCode, const QString &name)
{
    for (const Family family : families) {
        const CatalogueFamily &rows = family();
        for (int i = 0; i < rows.sceneCount; ++i) {
            if (matches(rows.sceneRows[i], typeCode, name))
                return &rows.sceneRows[i];
        }
    }
    return nullptr;
}
