#include "wheelhandler.h"

#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qstylehints.h>

WheelHandler::WheelHandler(QObject *parent)
    : QObject(parent)
{
}

WheelHandler::~WheelHandler()
{
    if (m_target)
        m_target->removeEventFilter(this);
}

void WheelHandler::setTarget(QQuickItem *target)
{
    if (target == m_target)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
    emit targetChanged();
}

void WheelHandler::setLineStep(qreal step)
{
    if (qFuzzyCompare(step, m_lineStep))
        return;
    m_lineStep = step;
    emit lineStepChanged();
}

QPointF WheelHandler::scrollDelta(const QWheelEvent *event) const
{
    QPointF delta;
    if (!event->pixelDelta().isNull()) {
        // Touchpads and precise wheels report pixels: follow them exactly.
        delta = event->pixelDelta();
    } else {
        // 120 angle units are one notch, which moves the platform's number of lines.
        const int lines = QGuiApplication::styleHints()->wheelScrollLines();
        delta = QPointF(event->angleDelta()) / 120.0 * lines * m_lineStep;
    }
    // An inverted event (natural scrolling) comes already turned round by the
    // platform; like every other view, take the delta as it stands.
    // Shift turns a vertical wheel into horizontal scrolling.
    if ((event->modifiers() & Qt::ShiftModifier) && qFuzzyIsNull(delta.x()))
        delta = QPointF(delta.y(), 0);
    // Wheel up (positive) moves the content towards its start.
    return -delta;
}

bool WheelHandler::scroll(QWheelEvent *event)
{
    QQuickItem *flickable = m_target;
    const QPointF delta = scrollDelta(event);
    const auto number = [flickable](const char *name) { return flickable->property(name).toReal(); };
    const qreal minX = number("originX") - number("leftMargin");
    const qreal minY = number("originY") - number("topMargin");
    const qreal maxX = qMax(minX, number("originX") + number("contentWidth") + number("rightMargin") - flickable->width());
    const qreal maxY = qMax(minY, number("originY") + number("contentHeight") + number("bottomMargin") - flickable->height());
    const qreal x = number("contentX"), y = number("contentY");
    const qreal newX = qBound(minX, x + delta.x(), maxX);
    const qreal newY = qBound(minY, y + delta.y(), maxY);
    bool moved = false;
    if (!qFuzzyCompare(newX, x) && !qFuzzyIsNull(delta.x())) {
        flickable->setProperty("contentX", newX);
        moved = true;
    }
    if (!qFuzzyCompare(newY, y) && !qFuzzyIsNull(delta.y())) {
        flickable->setProperty("contentY", newY);
        moved = true;
    }
    return moved;
}

bool WheelHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target || event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!m_target->property("interactive").isValid() || !m_target->property("contentY").isValid())
        return false;
    // Ctrl+wheel belongs to zooming, not scrolling: neither the handler nor
    // the flickable takes it, so an outer item may.
    if (wheel->modifiers() & Qt::ControlModifier) {
        wheel->ignore();
        return true;
    }
    // The flickable never scrolls on its own as well. At an edge the event
    // stays unaccepted, so an outer view may take it.
    wheel->setAccepted(scroll(wheel));
    return true;
}
