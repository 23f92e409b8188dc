#pragma once

#include "selection/widgets/ScreenContext.h"
#include "ui/TranslationTable.h"
#include "views/TextRun.h"

#include <QWidget>

class QTextEdit;

namespace trevik {

// The characteristics page: what the diagnosis can do for the system, as formatted text.
class TfrmCarac : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCarac(const ScreenContext& context, QWidget* parent = nullptr);

    // Clears the page and writes it for the selected system. A catalogue error propagates after the runs
    // written before it are on the page.
    void EscreveTextoParam();
    // Appends one run at the end of the text.
    void EscreverRichEdit(const TextRun& run);

    QTextEdit* redCarac() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ScreenContext m_context;
    TranslationTable silTradutor{QStringLiteral("TfrmCarac")};
    QTextEdit* m_text;
};

} // namespace trevik
