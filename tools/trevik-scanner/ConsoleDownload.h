#pragma once

#include "loading/DownloadScreen.h"
#include "ui/UserPrompts.h"

#include <QTextStream>

namespace trevik::tool {

// The download's step messages as lines, its progress as a bar redrawn in place on a terminal.
class ConsoleDownloadScreen final : public DownloadScreen
{
public:
    ConsoleDownloadScreen(QTextStream& out, bool terminal) : m_out(out), m_terminal(terminal) {}
    void showMessage(const QString& text) override;
    void showProgress(int value) override;

private:
    void endBar();

    QTextStream& m_out;
    bool m_terminal;
    bool m_barShown = false;
};

// The download's dialogs as printed lines; nothing is asked.
class ConsolePrompts final : public UserPrompts
{
public:
    explicit ConsolePrompts(QTextStream& out) : m_out(out) {}
    int MostraMensagem(const QString& text, const QString& caption, bool, const QString&, int) override;
    int MostraOpcoes(const QString&, const QString&, const QString&, const QString&, int) override { return 0; }
    int MostraAguarde(const QString&, const QString&) override { return 0; }
    int FechaAguarde() override { return 0; }

private:
    QTextStream& m_out;
};

} // namespace trevik::tool
