// Scrolls a flickable on wheel input by the platform's wheel scroll lines.
#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqml.h>
#include <QtQuick/qquickitem.h>

class QWheelEvent;

class WheelHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    // Pixels one scroll line moves the content.
    Q_PROPERTY(qreal lineStep READ lineStep WRITE setLineStep NOTIFY lineStepChanged FINAL)
    QML_ELEMENT

public:
    explicit WheelHandler(QObject *parent = nullptr);
    ~WheelHandler() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    qreal lineStep() const { return m_lineStep; }
    void setLineStep(qreal step);

    // What one wheel event moves the content by, in pixels (x, y), before
    // the content's bounds are applied.
    QPointF scrollDelta(const QWheelEvent *event) const;

signals:
    void targetChanged();
    void lineStepChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool scroll(QWheelEvent *event);

    QPointer<QQuickItem> m_target;
    qreal m_lineStep = 20;
};
