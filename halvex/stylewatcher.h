// Tells StyleItems when the application's widget style, palette or font
// changes.  QApplication announces a new style only to widgets, so the
// watcher is one hidden widget that is never shown.
#pragma once

#include <QtWidgets/qwidget.h>

class StyleWatcher : public QWidget
{
    Q_OBJECT
public:
    // The current application's watcher; null without a QApplication.
    static StyleWatcher *instance();

Q_SIGNALS:
    void styleChanged();
    void paletteChanged();
    void fontChanged();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    StyleWatcher();
};
