#pragma once

#include "catalogue/SqliteDatabase.h"
#include "selection/VehicleCodes.h"
#include "ui/TranslationTable.h"
#include "views/CatalogueIdentity.h"
#include "views/FaultSearch.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
#include <QListWidget>
class QProgressBar;
class QToolButton;

namespace trevik {

class FaultSearchBuild;

// The main window's fault search: a field (Ctrl+F focuses it) whose results open under it after each
// keystroke, grouped by vehicle; arrows move, Enter or a click chooses, Esc closes them (and then clears
// the field). Until the index of the catalogue is ready it is built in the background, with a progress
// bar and a cancel button beside the field.
class FaultSearchField : public QWidget
{
    Q_OBJECT

public:
    // Opens what the user chose; false when it could not (the vehicle is not in the lists now).
    using Opener = std::function<bool(const VehicleCodes& vehicle, int scanner, const QString& pc)>;

    explicit FaultSearchField(QWidget* parent = nullptr);
    ~FaultSearchField() override;

    void setOpener(Opener opener) { m_opener = std::move(opener); }
    // Whether the lists show the entries in development (the search shows what they show).
    void setHomologation(std::function<bool()> state) { m_homologation = std::move(state); }
    // The catalogue just opened, as the session reads it: its index is opened, or built when there is
    // none for it as it is now.
    void setCatalogue(const QString& catalogueFile, const CatalogueIdentity& identity);

    bool ready() const { return m_index.isOpen(); }
    bool building() const { return m_build != nullptr; }
    QLineEdit* edit() const { return m_edit; }
    QListWidget* results() const { return m_results; }
    QToolButton* cancelButton() const { return m_cancel; }

Q_SIGNALS:
    // The background build ended: the index is ready, or not (cancelled, failed).
    void buildEnded(bool ready);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startBuild();
    void buildFinished();
    void search();
    void showResults(const QList<FaultSearchVehicle>& vehicles);
    void showNote(const QString& text);
    void placeResults();
    void moveCurrent(int step);
    void chooseCurrent();
    void closeResults();
    void layOut();
    void retranslate();
    QString text(const char* key) const;

    TranslationTable m_table{QStringLiteral("FaultSearch")};
    QLineEdit* m_edit;
    QProgressBar* m_progress;
    QToolButton* m_cancel;
    QPointer<QListWidget> m_results; // a child of the window, to open over the views
    QTimer m_pending;
    QString m_catalogueFile;
    CatalogueIdentity m_identity;
    QString m_indexFile;
    SqliteDatabase m_index;
    std::unique_ptr<FaultSearchBuild> m_build;
    QString m_buildError;
    QList<FaultSearchVehicle> m_found;
    Opener m_opener;
    std::function<bool()> m_homologation;
};

} // namespace trevik
