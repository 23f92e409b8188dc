/*
 * Builds a dialog row by row from control names and reads the fields back by the same names. The
 * constructor sets up the heading and an empty grid, addLine() and addText() fill the grid through
 * addRow(), and addButtons() closes the form by applying the translation table, so it has to be
 * called last.
 */
#include "views/widgets/SmallForm.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace trevik {

namespace {

// A multi-line field that keeps within its length as the user types or pastes.
class BoundedText : public QPlainTextEdit
{
public:
    // Cuts the end off text over the limit: with a limit of 5, "abcdefg" becomes "abcde". The
    // connection is made here, so an initial value set later is cut too.
    BoundedText(int maxLength, QWidget* parent) : QPlainTextEdit(parent), m_maxLength(maxLength)
    {
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            const QString text = toPlainText();
            if (text.size() <= m_maxLength)
                return;
            // This emits textChanged again; the nested call finds the text within the limit and
            // returns. The cursor is then put at the end, because replacing the text sends it to
            // the start.
            setPlainText(text.left(m_maxLength));
            moveCursor(QTextCursor::End);
        });
    }

private:
    int m_maxLength;
};

} // namespace

SmallForm::SmallForm(const QString& name, const QString& tableName, QWidget* owner)
    : QDialog(owner), m_table(tableName)
{
    setObjectName(name);
    setModal(true);
    // Without a window manager there is no title bar: the form shows its title and its edge itself.
    setStyleSheet(QStringLiteral("#%1 { border: 2px solid #122e55; }").arg(name));
    auto* outer = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblTituloForm"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_heading->setFont(bold);
    outer->addWidget(m_heading);
    m_grid = new QGridLayout;
    m_grid->setColumnStretch(1, 1);
    outer->addLayout(m_grid);
    setMinimumWidth(460);
}

void SmallForm::addRow(const QString& label, QWidget* field)
{
    // An empty grid already counts one row, so the first field goes to row 1 and row 0 stays
    // empty.
    const int row = m_grid->rowCount();
    auto* caption = new QLabel(this);
    caption->setObjectName(label);
    caption->setBuddy(field);
    m_grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignTop);
    m_grid->addWidget(field, row, 1);
    // The field needs its object name before it gets here, since value() and field() find it by
    // that name.
    m_fields.insert(field->objectName(), field);
}

void SmallForm::addLine(const QString& field, const QString& label, int maxLength, const QString& value)
{
    auto* line = new QLineEdit(this);
    line->setObjectName(field);
    // Set before the text, so a longer stored value is cut to the limit as well.
    line->setMaxLength(maxLength);
    line->setText(value);
    addRow(label, line);
}

void SmallForm::addText(const QString& field, const QString& label, int maxLength, const QString& value)
{
    auto* text = new BoundedText(maxLength, this);
    text->setObjectName(field);
    text->setTabChangesFocus(true);
    text->setPlainText(value);
    text->setFixedHeight(96);
    addRow(label, text);
}

void SmallForm::addButtons(const QString& confirm, const QString& cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(confirm);
    m_confirm->setDefault(true);
    auto* no = new QPushButton(this);
    no->setObjectName(cancel);
    no->setAutoDefault(false);
    row->addWidget(m_confirm);
    row->addWidget(no);
    // The cast holds because the constructor installed a QVBoxLayout as the form's layout.
    static_cast<QBoxLayout*>(layout())->addLayout(row);
    connect(m_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    // The table finds controls by name, so they must all exist by now; the heading then copies the
    // window title, which has to be set first.
    m_table.apply(this);
    m_heading->setText(windowTitle());
}

QString SmallForm::value(const QString& field) const
{
    const QWidget* w = m_fields.value(field);
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return text->toPlainText();
    // An unknown field name ends here and gives the same empty string as a field left blank.
    return {};
}

} // namespace trevik
