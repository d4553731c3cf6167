/*
 * Paints the widget style's check box in its third state as a Qt Quick item. The setters store a
 * flag and request a repaint, as do changes of the enabled state, the window's activity and the
 * application palette; paint then builds a style option from all of these. The style name is not
 * read when painting: a new one only causes the item to be measured and painted again.
 */
#include "partialcheckmark.h"

#include <QtGui/qguiapplication.h>
#include <QtGui/qpainter.h>
#include <QtQuick/qquickwindow.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>

namespace {
QStyle *widgetStyle()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
}
}

PartialCheckMark::PartialCheckMark(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &QQuickItem::enabledChanged, this, [this] { update(); });
    // One connection, to the window the mark is in now.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
        // An item that leaves its scene gets a null window: the old connection still has to go,
        // and no new one is made.
        disconnect(m_windowActive);
        if (window)
            m_windowActive = connect(window, &QWindow::activeChanged, this, [this] { update(); });
    });
    updateImplicitSize();
    // A filter on the application object is shown the events of other objects too, hence the test
    // of watched in eventFilter.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void PartialCheckMark::updateImplicitSize()
{
    QStyle *style = widgetStyle();
    // 13 x 13 stands in when there is no widget style, in which case paint draws nothing.
    setImplicitSize(style ? style->pixelMetric(QStyle::PM_IndicatorWidth) : 13,
                    style ? style->pixelMetric(QStyle::PM_IndicatorHeight) : 13);
}

bool PartialCheckMark::eventFilter(QObject *watched, QEvent *event)
{
    // The application object hears of palette changes.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        update();
    return QQuickPaintedItem::eventFilter(watched, event);
}

void PartialCheckMark::setStyleName(const QString &name)
{
    if (m_styleName == name)
        return;
    m_styleName = name;
    updateImplicitSize();
    update();
    emit styleNameChanged();
}

void PartialCheckMark::setHover(bool hover)
{
    if (m_hover == hover)
        return;
    m_hover = hover;
    update();
    emit hoverChanged();
}

void PartialCheckMark::setSunken(bool sunken)
{
    if (m_sunken == sunken)
        return;
    m_sunken = sunken;
    update();
    emit sunkenChanged();
}

void PartialCheckMark::setHasFocus(bool focus)
{
    if (m_hasFocus == focus)
        return;
    m_hasFocus = focus;
    update();
    emit hasFocusChanged();
}

void PartialCheckMark::paint(QPainter *painter)
{
    QStyle *style = widgetStyle();
    if (!style || width() <= 0 || height() <= 0)
        return;
    QStyleOptionButton option;
    option.rect = QRect(0, 0, int(width()), int(height()));
    option.palette = QGuiApplication::palette();
    option.direction = QGuiApplication::layoutDirection();
    // This flag, in place of State_On or State_Off, is what selects the partial mark.
    option.state = QStyle::State_NoChange;
    const bool active = window() && window()->isActive();
    if (isEnabled()) {
        option.state |= QStyle::State_Enabled;
        // The colour group is set by hand because no widget is there to supply it. A mark without
        // a window counts as inactive.
        option.palette.setCurrentColorGroup(active ? QPalette::Active : QPalette::Inactive);
    } else {
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    if (active)
        option.state |= QStyle::State_Active;
    // Hover is dropped while disabled; sunken and focus are passed on as they were set.
    if (m_hover && isEnabled())
        option.state |= QStyle::State_MouseOver;
    if (m_sunken)
        option.state |= QStyle::State_Sunken;
    if (m_hasFocus)
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, nullptr);
}
