/*
 * Gives the information views a program folder in a temporary directory, with the demo catalogue
 * as database and a fake main window as host. SetUp registers the option handlers, so a test calls
 * choose to fill the selection, presses an option on main and fetches the opened view by its name.
 * A test that needs a media file writes it with addMedia before the page is loaded. The language
 * and the media folder are shared by the whole program, so TearDown resets both for the next test.
 */
#pragma once

#include "MediaWidgetTestSupport.h"

#include "app/ProgramPaths.h"
#include "catalogue/TvBdDezo.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "support/CatalogueTestFiles.h"
#include "support/FakeMainWindow.h"
#include "support/FileHelpers.h"
#include "ui/LanguageDispatcher.h"
#include "views/widgets/InformationViewOptions.h"
#include "views/widgets/MovieView.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace trevik::test {

// A full path as the part under the media folder ("00002/00021/x.swf").
inline QString under(const QString& path, const QString& folder)
{
    // The folder must end with a slash: with "/a/" the path "/a/swf/00002/x.swf" gives
    // "00002/x.swf". An empty path stays empty.
    return QString(path).remove(folder + "swf/");
}


// A program folder with the demo catalogue with the views' handlers on a fake main window. Media files
// are written by the tests that need them.
class InformationViewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureMediaApplication();
        silDispatcher().setLanguage("PT");
        QFile demo(":/catalogue/demo.sql");
        // A failed ASSERT leaves SetUp and the test body is skipped, but TearDown still runs.
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        writeCatalogue(folder() + "Database/catalogo.db", QString::fromUtf8(demo.readAll()));
        MovieView::setMediaFolder(folder() + "swf/");
        db.connect(folder() + "Database/catalogo.db");
        registerInformationViewOptions(main.context(paths, db), main.sink());
        main.window.show();
    }
    void TearDown() override
    {
        // The screens close while db, which their context was given, is still connected.
        main.host->FechaTelas();
        db.close();
        MovieView::setMediaFolder(QString());
        silDispatcher().setLanguage("PT");
    }

    QString folder() const { return dir.path() + '/'; }
    void addMedia(const QString& relative) const
    {
        QDir().mkpath(QFileInfo(folder() + "swf/" + relative).absolutePath());
        // Just the signature: a file that exists at the path, not a movie that can play.
        writeFile(folder() + "swf/" + relative, "FWS");
    }
    // A system of the demo catalogue chosen as the navigator does: its code, model and groups.
    void choose(int modelo, int sistema)
    {
        db.ExecutaSql(&db.ibqAux,
                      "SELECT * FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_MODELO = ? AND CODIGO_SISTEMA = ?",
                      {modelo, sistema});
        // On an unknown pair this ends choose alone: the test itself goes on, with the former
        // selection.
        ASSERT_FALSE(db.ibqAux.IsEmpty());
        TSistemaRec row;
        const auto f = [&](const char* column) { return db.ibqAux.FieldByName(column).AsInteger(); };
        row.id_sistema = sistema;
        row.id_caracteristica = f("ID_CARACTERISTICA");
        row.id_grupo_componentes = f("ID_GRUPO_COMPONENTES");
        row.id_grupo_ee = f("ID_GRUPO_EE");
        row.id_grupo_info_falhas = f("ID_GRUPO_INFO_FALHAS");
        row.id_grupo_sintomas = f("ID_GRUPO_SINTOMAS");
        row.id_grupo_terminais_sinais = f("ID_GRUPO_TERMINAIS_SINAIS");
        row.id_grupo_verificacoes = f("ID_GRUPO_VERIFICACOES");
        row.codigo_grupo_parametros = f("CODIGO_GRUPO_PARAMETROS");
        row.codigo_grupo_visualgraph = f("CODIGO_GRUPO_VISUALGRAPH");
        row.codigo_grupo_atuadores = f("CODIGO_GRUPO_ATUADORES");
        row.codigo_grupo_ajustes = f("CODIGO_GRUPO_AJUSTES");
        row.codigo_grupo_falhas = f("CODIGO_GRUPO_FALHAS");
        row.local_conect = db.ibqAux.FieldByName("LOCAL_CONECT").AsString();
        main.selected.Modelo.Codigo = modelo;
        main.selected.Sistema.CopiaDe(row);
    }
    template <typename View> View* view(const char* name) const
    {
        // The cast is not checked, so the name must belong to a View; a null pointer stays null.
        return static_cast<View*>(main.host->view(QLatin1String(name)));
    }

    // The application exists before the window's widgets.
    struct Application
    {
        Application() { ensureMediaApplication(); }
    } application;
    // dir comes before paths, whose initialiser calls folder(), and db before main, so the window
    // is destroyed while db still exists.
    QTemporaryDir dir;
    ProgramPaths paths{folder()};
    TvBdDezo db;
    FakeMainWindow main;
};

} // namespace trevik::test
