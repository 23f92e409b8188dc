#pragma once

#include "ui/TranslationTableData.h"

#include <QObject>
#include <QString>

namespace trevik {

enum class EmptyCaption {
    UseDesignText, // fall back to the Portuguese column
    KeepCurrent,
};

// Writes the captions section of a table into root and every object under it. The caption goes into the
// first property the object has of "text", "title", "windowTitle"; the screen's title row (key
// screenClass, matched by objectName or class name) goes into "windowTitle". Controls of the
// untranslated list are never touched, nor the controls of another screen laid inside root that applies
// its own table. root is marked as belonging to screenClass.
void applyCaptions(const TranslationTableData& table, const QString& screenClass, int column, QObject* root,
                   EmptyCaption empty);

} // namespace trevik
