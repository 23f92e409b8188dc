/*
 * Fills a read-only text page with formatted runs describing the selected system.
 * EscreveTextoParam() has the catalogue function collect the runs, and a scope guard writes them
 * through EscreverRichEdit() on the way out, whether that function returned or threw.
 */
#include "views/widgets/TfrmCarac.h"

#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewNames.h"
#include "views/CharacteristicsPage.h"

#include <QScopeGuard>
#include <QTextCursor>
#include <QTextEdit>

namespace trevik {

TfrmCarac::TfrmCarac(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_text(new QTextEdit(this))
{
    setObjectName(view_names::kCharacteristics);
    m_text->setObjectName(QStringLiteral("redCarac"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setAcceptRichText(false);
    // A page to read and copy from, never to write in; the keyboard still selects.
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    silTradutor.apply(this);
}

void TfrmCarac::EscreveTextoParam()
{
    m_text->clear();
    // Declared before the guard, which reads it in its destructor: locals are destroyed in reverse
    // order.
    TextRuns runs;
    // Also when the catalogue fails part way: what was written stays on the page.
    const auto write = qScopeGuard([&] {
        for (const TextRun& run : runs)
            EscreverRichEdit(run);
        // Puts the page back at its top after the runs were added at its end.
        m_text->moveCursor(QTextCursor::Start);
    });
    // The qualified name selects the free function; the bare one would find this method.
    trevik::EscreveTextoParam(m_context.db, m_context.window.selection().Sistema, QLocale(), silTradutor,
                              runs);
}

void TfrmCarac::EscreverRichEdit(const TextRun& run)
{
    // Editing through a document cursor works although the widget is read-only to the user.
    QTextCursor cursor(m_text->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontFamilies({run.font});
    format.setFontPointSize(run.size);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setForeground(run.colour);
    cursor.setCharFormat(format);
    // The break comes before the run's own text, so a first run with newLine leaves an empty
    // paragraph above it.
    if (run.newLine)
        cursor.insertBlock(cursor.blockFormat(), format);
    cursor.insertText(run.text, format);
}

void TfrmCarac::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_text->setGeometry(rect());
}

} // namespace trevik
