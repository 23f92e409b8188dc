/*
 * Walks an object tree and writes a table's texts into caption properties. applyCaptions checks
 * the column and marks the root, applyTree handles an object before its children, and applyTo
 * finds the row and the property for one object. The mark is a dynamic property on the root
 * itself, which is how the walk for one screen recognises the root of another without any shared
 * list.
 */
#include "ui/TranslationCaptions.h"

#include "ui/LanguageCode.h"

#include <QMetaObject>
#include <QVariant>

namespace trevik {

namespace {

const char* const kScreenProperty = "trevikTranslationScreen";

bool hasProperty(const QObject* object, const char* name)
{
    return object->metaObject()->indexOfProperty(name) >= 0 || object->dynamicPropertyNames().contains(name);
}

const char* captionProperty(const QObject* object, bool isTitleRow)
{
    if (isTitleRow)
        return hasProperty(object, "windowTitle") ? "windowTitle" : nullptr;
    for (const char* name : {"text", "title", "windowTitle"}) {
        if (hasProperty(object, name))
            return name;
    }
    return nullptr;
}

QString className(const QObject* object)
{
    const QString name = QString::fromLatin1(object->metaObject()->className());
    // Without a colon lastIndexOf gives -1, so mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

void applyTo(const TranslationTableData& table, const QString& screenClass, int column, QObject* object,
             EmptyCaption empty)
{
    // A class name match takes precedence over objectName, so a screen finds its title row
    // whatever its object is called.
    const bool isScreen = className(object).compare(screenClass, Qt::CaseInsensitive) == 0;
    const QString name = isScreen ? screenClass : object->objectName();
    if (name.isEmpty() || table.isUntranslated(name))
        return;
    const TranslationRow* row = table.find(TranslationSection::Captions, name);
    if (!row)
        return;
    QString text = row->texts[column];
    if (text.isEmpty() && empty == EmptyCaption::UseDesignText)
        text = row->texts[kPortugueseColumn];
    // An empty text is not written: under UseDesignText this happens only when the Portuguese cell
    // is empty too.
    if (text.isEmpty())
        return;
    const bool isTitleRow = name.compare(screenClass, Qt::CaseInsensitive) == 0;
    if (const char* property = captionProperty(object, isTitleRow))
        object->setProperty(property, text);
}

// Another screen laid into this one (a view in the main window's panel) has its own table.
bool belongsToAnotherScreen(const QObject* object, const QString& screenClass)
{
    // An unmarked child counts as part of the enclosing screen; a child with a different mark is
    // skipped together with everything under it.
    const QVariant owner = object->property(kScreenProperty);
    return owner.isValid() && owner.toString() != screenClass;
}

void applyTree(const TranslationTableData& table, const QString& screenClass, int column, QObject* object,
               EmptyCaption empty)
{
    applyTo(table, screenClass, column, object, empty);
    for (QObject* child : object->children()) {
        if (!belongsToAnotherScreen(child, screenClass))
            applyTree(table, screenClass, column, child, empty);
    }
}

} // namespace

void applyCaptions(const TranslationTableData& table, const QString& screenClass, int column, QObject* root,
                   EmptyCaption empty)
{
    if (!root || column < 0 || column >= kLanguageColumnCount)
        return;
    // An enclosing screen can recognise this root only once it is marked, so an inner view must be
    // applied by its own table before the outer walk reaches it.
    root->setProperty(kScreenProperty, screenClass);
    applyTree(table, screenClass, column, root, empty);
}

} // namespace trevik
