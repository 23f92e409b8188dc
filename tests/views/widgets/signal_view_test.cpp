/*
 * Drives the signal window in its two modes: a list of signals with paging buttons, and a single
 * signal in a narrower window. The tests read back the text, the visible paging arrows and the
 * movie file in use. The two modes look for the movie in different folders, 00005 for the list and
 * 00007 for the single signal, each followed by the number 71 padded to five digits.
 */
#include "RepairViewsFixture.h"
#include "views/widgets/TfrmSinais.h"

#include <QPushButton>
#include <QTextEdit>

namespace trevik::test {
namespace {

class SignalViewTest : public RepairViewsTest
{
protected:
    QPushButton* button(const char* name) { return view.findChild<QPushButton*>(name); }
    QString shown() const { return view.findChild<QTextEdit*>("redDetalhes")->toPlainText(); }
    // Gives the visible paging buttons as text, "<>" when both are there. isVisible() is false
    // until the window itself is shown, so call show() first.
    QString paging()
    {
        return QString(button("smbAnterior")->isVisible() ? "<" : "") +
               (button("smbProximo")->isVisible() ? ">" : "");
    }

    TfrmSinais view{71, dir.path() + "/", nullptr};
};

TEST_F(SignalViewTest, ListModePagesThroughTheSignals)
{
    movie("00005/00071/s2.swf");
    view.prepareList({{"primeiro", "s1.swf"}, {"segundo", "s2.swf"}, {"terceiro¤linha", "s3.swf"}});
    view.show();
    EXPECT_EQ(view.size(), QSize(406, 580));
    EXPECT_EQ(shown(), "primeiro");
    EXPECT_EQ(paging(), ">");
    button("smbProximo")->click();
    EXPECT_EQ(shown(), "segundo");
    EXPECT_EQ(paging(), "<>");
    EXPECT_TRUE(view.imagem()->currentFile().endsWith("swf/00005/00071/s2.swf"))
        << "verification traces: 00005";
    button("smbProximo")->click();
    EXPECT_EQ(shown(), "terceiro\nlinha");
    EXPECT_EQ(paging(), "<");
    // With three signals the valid indices are 0 to 2. Index 3, and -1 further down, must leave
    // the current signal as it is.
    view.MostraSinal(3);
    EXPECT_EQ(view.indiceSinalSelecionado(), 2) << "beyond the last: nothing happens";
    button("smbAnterior")->click();
    button("smbAnterior")->click();
    EXPECT_EQ(view.indiceSinalSelecionado(), 0);
    view.MostraSinal(-1);
    EXPECT_EQ(shown(), "primeiro");
}

TEST_F(SignalViewTest, OneSignalHasNoPaging)
{
    view.prepareList({{"único", "s1.swf"}});
    view.show();
    EXPECT_EQ(paging(), "");
}

TEST_F(SignalViewTest, SingleModeIsNarrowAndReadsTheTerminalFolder)
{
    movie("00007/00071/term_15.swf");
    view.prepareSignal({"Tensão de bateria.", "term_15.swf"});
    view.show();
    EXPECT_EQ(view.width(), 340);
    EXPECT_EQ(paging(), "");
    EXPECT_EQ(shown(), "Tensão de bateria.");
    EXPECT_TRUE(view.imagem()->currentFile().endsWith("swf/00007/00071/term_15.swf"));
    EXPECT_EQ(button("smbClose")->text(), "Sair");
    button("smbClose")->click();
    EXPECT_EQ(view.result(), TfrmSinais::mrCancel);
}

TEST_F(SignalViewTest, ANameClimbingOutOfTheMediaFolderShowsNothing)
{
    // The file lies one level above the 00071 folder, just where "../secret.swf" leads, so a blank
    // picture means the name was refused. The text is still shown.
    movie("00007/secret.swf");
    view.prepareSignal({"x", "../secret.swf"});
    view.show();
    EXPECT_TRUE(view.imagem()->currentFile().isEmpty());
    EXPECT_EQ(shown(), "x");
}

} // namespace
} // namespace trevik::test
