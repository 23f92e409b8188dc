#pragma once

#include <QTabWidget>

namespace trevik {

// A page control with 50-pixel tabs whose captions follow their pages' window titles, so that a
// screen's translation table (which sets a page's title by its name) and the code set them alike.
class PageTabs : public QTabWidget
{
    Q_OBJECT
public:
    explicit PageTabs(QWidget* parent = nullptr);

    // Adds page with caption as its title.
    void addPage(QWidget* page, const QString& caption);
    void setPageVisible(QWidget* page, bool visible);
    bool pageVisible(QWidget* page) const;
    // The first visible page made current; false when none is visible.
    bool showFirstVisible();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace trevik
