/*
 * Prepares views that are fed their records by the tests: a temporary program folder, a fake main
 * window and a selection filled in by hand, with no catalogue open. SetUp points the shared media
 * folder at swf/ and shows the window; movie then writes files there, and context hands a view the
 * paths, the database object and the window's side.
 */
#pragma once

#include "MediaWidgetTestSupport.h"
#include "app/ProgramPaths.h"
#include "catalogue/TvBdDezo.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "selection/widgets/ViewNames.h"
#include "support/FakeMainWindow.h"
#include "support/FileHelpers.h"
#include "support/WidgetTestSupport.h"
#include "ui/LanguageDispatcher.h"
#include "views/widgets/MovieView.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace trevik::test {


// A program folder with a few movies (smallest valid uncompressed Flash files) under swf/.
class RepairViewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        silDispatcher().setLanguage("PT");
        MovieView::setMediaFolder(dir.filePath("swf"));
        principal.selected.Montadora.Nome = "FIAT";
        principal.selected.Modelo.Nome = "PALIO";
        principal.selected.Sistema.Codigo = 10;
        principal.selected.Sistema.Nome = QString::fromUtf8("INJEÇÃO");
        // The group numbers are plain values set here, since no database is open to look them up.
        principal.selected.Sistema.id_grupo_info_falhas = 500;
        principal.selected.Sistema.id_grupo_verificacoes = 61;
        principal.selected.Sistema.id_grupo_terminais_sinais = 71;
        principal.window.show();
    }

    // A movie at swf/<relative>; returns its full path.
    QString movie(const QString& relative)
    {
        // The file gets eight bytes, the last four being the length field: it reads 8, so header
        // and file size agree.
        const QString path = dir.filePath("swf/" + relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeFile(path, QByteArray("FWS\x0a\x08\x00\x00\x00", 8));
        return path;
    }

    ScreenContext context() { return principal.context(paths, db); }

    // Members are built in the order written, so the application exists before principal makes its
    // window.
    struct ApplicationFirst
    {
        ApplicationFirst() { ensureMediaApplication(); }
    } application;
    QTemporaryDir dir;
    ProgramPaths paths{dir.path() + "/"};
    TvBdDezo db; // never opened: these views get their records from the tests
    FakeMainWindow principal;
};

} // namespace trevik::test
