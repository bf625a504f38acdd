// The checks a variable-data run makes before its worker starts, on the
// window's texts and the settings snapshot. Pure; the one question of
// check_data goes through a callback.
#pragma once

#include "vardata/data/RunSettings.h"

#include <QString>

#include <functional>

namespace vardata::run {

// With LAYOUT on and at least one orientation row, the rows must be exactly
// columns x rows (compared as numbers): "Imporper Orientation details".
QString orientationProblem(bool layout, qsizetype orientationRows, const QString& cols,
                           const QString& rows);

// When "Qty / File" and "Pages / Set" both read above 0, the whole quantity
// per file must be a multiple of the whole cards of a set (columns x rows x
// pages per set; a product that cuts to 0 passes): "Quantity per file is not
// an exact multiple of Quantity per set.".
QString qtyPerFileProblem(const QString& qtyPerFile, const QString& pgSet, const QString& cols,
                          const QString& rows);

// Whether an element text still refers to a data field once every listed
// system variable and every constant (between the snapshot's markers) is
// taken out, letter case ignored: the first row found ends the scan. A
// parameterised variable without an end marker takes the rest of the text
// with it. Empty markers refer to nothing.
bool refersToDataFields(const RunSettingsValues& s);

// check_data: true when the run may start. A field reference without a data
// file asks "Data file not selected. Proceed ?" once; "No" gives false.
bool check_data(const RunSettingsValues& s, const std::function<bool(const QString&)>& confirm);

} // namespace vardata::run
