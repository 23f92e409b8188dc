#pragma once

#include "ui/TranslationTable.h"

#include <QDialog>
#include <QHash>

class QGridLayout;
class QLabel;
class QPushButton;

namespace trevik {

// A small modal form of labelled fields with a confirm and a cancel button, captions from a table by the
// controls' names. Tab goes through the fields in order (also out of a multi-line one), Enter in a
// one-line field confirms, Esc cancels.
class SmallForm : public QDialog
{
    Q_OBJECT
public:
    SmallForm(const QString& name, const QString& tableName, QWidget* owner);

    // A one-line field (the label's name gives its caption), at most maxLength characters.
    void addLine(const QString& field, const QString& label, int maxLength, const QString& value);
    // A field of several lines.
    void addText(const QString& field, const QString& label, int maxLength, const QString& value);
    // The buttons go last; captions from the table.
    void addButtons(const QString& confirm, const QString& cancel);

    QString value(const QString& field) const;
    QWidget* field(const QString& name) const { return m_fields.value(name); }
    QPushButton* confirmButton() const { return m_confirm; }
    const TranslationTable& table() const { return m_table; }

private:
    void addRow(const QString& label, QWidget* field);

    TranslationTable m_table;
    QLabel* m_heading;
    QGridLayout* m_grid;
    QHash<QString, QWidget*> m_fields;
    QPushButton* m_confirm = nullptr;
};

} // namespace trevik
