// A rounded rectangle with a border and a soft shadow outside it, drawn in
// the scene graph in one pass (no layer of its own).
#pragma once

#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>
#include <QtQuick/qquickitem.h>

// Holds the fill, border and shadow settings of a rectangle item and hands them to the scene
// graph. Border and shadow live in two helper objects that the item exposes through constant
// pointers, so QML changes their values but never swaps the objects. shape() gathers all settings
// into one plain value for drawing, and updatePaintNode() is where Qt asks for the node.
class ShadowedRectangleBorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    QML_ANONYMOUS

public:
    using QObject::QObject;
    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

signals:
    // Shared by both properties: a binding on the width is also evaluated again when just the
    // colour changes, and a listener can't tell which of the two it was.
    void changed();

private:
    qreal m_width = 0;
    QColor m_color = Qt::black;
};

class ShadowedRectangleShadow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)
    Q_PROPERTY(qreal xOffset READ xOffset WRITE setXOffset NOTIFY changed FINAL)
    Q_PROPERTY(qreal yOffset READ yOffset WRITE setYOffset NOTIFY changed FINAL)
    QML_ANONYMOUS

public:
    using QObject::QObject;
    qreal size() const { return m_size; }
    void setSize(qreal size);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal xOffset() const { return m_xOffset; }
    void setXOffset(qreal offset);
    qreal yOffset() const { return m_yOffset; }
    void setYOffset(qreal offset);

signals:
    void changed();

private:
    qreal m_size = 0;
    // Black at alpha 77 of 255, about 30 percent opaque.
    QColor m_color = QColor(0, 0, 0, 77);
    qreal m_xOffset = 0;
    qreal m_yOffset = 0;
};

class ShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(ShadowedRectangleBorder *border READ border CONSTANT FINAL)
    Q_PROPERTY(ShadowedRectangleShadow *shadow READ shadow CONSTANT FINAL)
    QML_ELEMENT

public:
    explicit ShadowedRectangle(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    // Declared CONSTANT, so bindings never look for a new pointer; it has to stay the same for the
    // item's whole life.
    ShadowedRectangleBorder *border() const { return m_border; }
    ShadowedRectangleShadow *shadow() const { return m_shadow; }

    // What the scene graph draws, in item coordinates and clamped to the
    // item's size.
    struct Shape
    {
        QRectF rect;
        qreal radius = 0;
        qreal borderWidth = 0;
        qreal shadowSize = 0;
        QPointF shadowOffset;
        QColor color, borderColor, shadowColor;
        // The area the shadow may reach.
        QRectF bounds() const;
    };
    // Returns a copy, so later property changes don't reach a Shape already taken.
    Shape shape() const;

signals:
    void colorChanged();
    void radiusChanged();

protected:
    // Qt calls this on the render thread while the GUI thread is blocked, so the item's members
    // may be read here. The node passed in is the one returned last time, or null at first.
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    ShadowedRectangleBorder *m_border;
    ShadowedRectangleShadow *m_shadow;
    QColor m_color = Qt::white;
    qreal m_radius = 0;
};
