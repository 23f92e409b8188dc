#pragma once

#include "ui/TranslationTable.h"
#include "views/TextRun.h"

#include <QWidget>

class QTextEdit;

namespace trevik {

class TvBdDezo;
struct TSistema;

// The characteristics page: what the diagnosis can do for the system, as formatted text.
class TfrmCarac : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCarac(QWidget* parent = nullptr);

    // Clears the page and writes it for the system. A catalogue error propagates after the runs
    // written before it are on the page.
    void EscreveTextoParam(TvBdDezo& db, const TSistema& sistema);
    // Appends one run at the end of the text.
    void EscreverRichEdit(const TextRun& run);

    QTextEdit* redCarac() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TranslationTable silTradutor{QStringLiteral("TfrmCarac")};
    QTextEdit* m_text;
};

} // namespace trevik
