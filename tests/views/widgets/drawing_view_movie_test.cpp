/*
 * Records what the diagram view tells its drawing and compares it, as ordered lines of text, with
 * what is expected. One test covers the load and the variables sent when the view is shown, the
 * other the keys sent by the zoom buttons. The views are built directly on the main panel, so a
 * test must set the kind and the record before it calls show, which triggers the load.
 */
#include "MovieRecorder.h"
#include "RepairViewsFixture.h"
#include "views/widgets/TfrmEsquemaDesc.h"

#include <QPushButton>
#include <memory>

namespace trevik::test {
namespace {

// What the diagram-and-description view tells its drawing: the title block's variables after each load,
// and the key commands of its zoom bar, which the catalogue's movies answer themselves.
class DrawingViewMovieTest : public RepairViewsTest
{
protected:
    // The caller owns the view through the pointer, so it is destroyed at the end of the loop
    // round, before the fixture and its panel.
    std::unique_ptr<TfrmEsquemaDesc> makeView()
    {
        auto view = std::make_unique<TfrmEsquemaDesc>(context(), principal.pnlMain);
        view->setGeometry(principal.pnlMain->rect());
        return view;
    }
    // Gives the full path, because that is what the recorder reports for a load.
    QString media(const QString& relative) const { return dir.filePath("swf/" + relative); }

    // Both records hold bare file names and the view supplies the folders: this one is expected as
    // 00004/00500/falha_p0300.swf, and v2.swf below as 00006/00061/v2.swf.
    const TFalha falha{7, "P0300", "Falha de combustão", "Verifique as velas.", "falha_p0300.swf"};
    const TVerificacao verificacao{"ROTAÇÃO",   "Observe o sinal.", "v2.swf",
                                   "video.swf", "Texto do vídeo",   {}};
};

TEST_F(DrawingViewMovieTest, EachShowingLoadsTheDrawingThenSetsItsSevenVariablesInOrder)
{
    // The load, then the selection's names and the title block's labels in the language shown.
    const auto drawing = [](const QString& path, const QStringList& labels) {
        // The labels come in the order diagram, make, model, system; a missing one would read as
        // empty.
        return QStringList{"load " + path,
                           "variable vMontadora=FIAT",
                           "variable vModelo=PALIO",
                           QString::fromUtf8("variable vSistema=INJEÇÃO"),
                           "variable vlbl_Esquema=" + labels.value(0),
                           "variable vlbl_Montadora=" + labels.value(1),
                           "variable vlbl_Modelo=" + labels.value(2),
                           "variable vlbl_Sistema=" + labels.value(3)};
    };
    // The record that does not match kind stays empty, so a view that read the wrong one would
    // load nothing.
    struct Case
    {
        const char* name;
        const char* language;
        TTipoInfo kind;
        TFalha falha;
        TVerificacao verificacao;
        QStringList told;
    };
    const Case cases[] = {
        {"a fault's drawing, in Portuguese",
         "PT",
         TTipoInfo::Falhas,
         falha,
         {},
         drawing(media("00004/00500/falha_p0300.swf"),
                 {QString::fromUtf8("Esquema Elétrico"), "Montadora", "Modelo", "Sistema"})},
        {"a verification's drawing, in English",
         "EN",
         TTipoInfo::Verificacoes,
         {},
         verificacao,
         drawing(media("00006/00061/v2.swf"), {"Wiring Diagram", "Make", "Model", "System"})},
        {"a verification's drawing, in Spanish",
         "ES",
         TTipoInfo::Verificacoes,
         {},
         verificacao,
         drawing(media("00006/00061/v2.swf"),
                 {QString::fromUtf8("Esquema Eléctrico"), "Marca", "Modelo", "Sistema"})},
        {"a fault without a drawing tells its area nothing", "PT", TTipoInfo::Falhas, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the view is made, since the labels it sends depend on the language.
        silDispatcher().setLanguage(c.language);
        const auto view = makeView();
        view->FTipoInfo = c.kind;
        view->_Falha = c.falha;
        view->_Verificacao = c.verificacao;
        // Attached before the first show, or the load would go unrecorded.
        MovieRecorder recorder(*view->imagem());
        view->show();
        // Taking the lines also empties the recorder; otherwise the second comparison would see
        // both showings together.
        EXPECT_EQ(recorder.take(), c.told);
        view->hide();
        view->show();
        EXPECT_EQ(recorder.take(), c.told) << "each showing tells it again";
    }
}

TEST_F(DrawingViewMovieTest, TheZoomBarSendsEachPressItsKeysOnce)
{
    const struct
    {
        const char* button;
        QStringList told;
    } cases[] = {
        {"smbZoomMais", {"key 107"}},
        {"smbZoomMenos", {"key 109"}},
        {"smbCentraliza", {"key 98", "key 97"}},
    };
    for (const TTipoInfo kind : {TTipoInfo::Falhas, TTipoInfo::Verificacoes}) {
        const auto view = makeView();
        view->FTipoInfo = kind;
        view->_Falha = falha;
        view->_Verificacao = verificacao;
        view->show();
        // Attached after show, unlike in the test above, so the recording holds the keys without
        // the load and its variables.
        MovieRecorder recorder(*view->imagem());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button);
            auto* button = view->findChild<QPushButton*>(c.button);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isVisible());
            button->click();
            EXPECT_EQ(recorder.take(), c.told);
            button->click();
            EXPECT_EQ(recorder.take(), c.told) << "no zoom level kept: the next press sends the same";
        }
    }
}

} // namespace
} // namespace trevik::test
