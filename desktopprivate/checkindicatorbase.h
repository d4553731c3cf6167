// What the check and radio marks of every toggle, check or radio row and
// menu row work out from their control: in C++, so that a mark costs a few
// connections to its control rather than two dozen bindings.
#pragma once

#include <QtCore/qpointer.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/qquickitem.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <styleitem.h>

// The base of CheckIndicator: it sizes the indicator, places and drives the
// native mark (the StyleItem the document declares as `mark`), and tells the
// document's rarer parts (the third state's mark, the plain mark, the icon)
// when they show.
class CheckIndicatorBase : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *control READ control WRITE setControl NOTIFY controlChanged FINAL)
    // "checkbox", "radiobutton", or "" for a plain check mark
    Q_PROPERTY(QString elementType READ elementType WRITE setElementType NOTIFY elementTypeChanged FINAL)
    // The button's checked state unless a caller sets it.
    Q_PROPERTY(bool on READ isOn WRITE setOn RESET resetOn NOTIFY onChanged FINAL)
    Q_PROPERTY(bool drawIcon READ drawIcon WRITE setDrawIcon NOTIFY drawIconChanged FINAL)
    // The native mark: the StyleItem child the document declares.
    Q_PROPERTY(StyleItem *mark READ mark NOTIFY markChanged FINAL)

    Q_PROPERTY(QQuickAbstractButton *__button READ button NOTIFY controlChanged FINAL)
    Q_PROPERTY(bool __native READ isNative NOTIFY elementTypeChanged FINAL)
    Q_PROPERTY(bool __partial READ isPartial NOTIFY partialChanged FINAL)
    Q_PROPERTY(bool __hasIcon READ hasIcon NOTIFY iconChanged FINAL)
    Q_PROPERTY(int __iconSize READ iconSize NOTIFY iconChanged FINAL)
    Q_PROPERTY(int __plainSize READ plainSize CONSTANT FINAL)
    // Whether the plain mark is drawn: while on, from the first time the
    // indicator is shown in a window (a checked row of a menu never opened
    // makes none).
    Q_PROPERTY(bool __plainShown READ isPlainShown NOTIFY plainShownChanged FINAL)
    Q_PROPERTY(qreal __markX READ markX NOTIFY markXChanged FINAL)
    QML_ELEMENT

public:
    explicit CheckIndicatorBase(QQuickItem *parent = nullptr);

    QQuickItem *control() const { return m_control; }
    void setControl(QQuickItem *control);
    QString elementType() const { return m_elementType; }
    void setElementType(const QString &type);
    bool isOn() const;
    void setOn(bool on);
    void resetOn();
    bool drawIcon() const { return m_drawIcon; }
    void setDrawIcon(bool draw);
    StyleItem *mark() const { return m_mark; }

    QQuickAbstractButton *button() const { return m_button; }
    bool isNative() const;
    bool isPartial() const { return m_partial; }
    bool hasIcon() const { return m_hasIcon; }
    int iconSize() const { return m_iconSize; }
    int plainSize() const;
    bool isPlainShown() const { return m_plainShown; }
    qreal markX() const { return m_markX; }

    // Native metrics for the label spacing and indent of check boxes and
    // radio buttons: "checkboxlabelspacing", "radiobuttonlabelspacing",
    // "indicatorwidth", "exclusiveindicatorwidth".
    Q_INVOKABLE int pixelMetric(const QString &name) const;

signals:
    void controlChanged();
    void elementTypeChanged();
    void onChanged();
    void drawIconChanged();
    void markChanged();
    void partialChanged();
    void iconChanged();
    void markXChanged();
    void plainShownChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void update();
    void updateMarkState();
    void placeMark();
    void setMark(StyleItem *mark);
    void updatePlainShown();

    QPointer<QQuickItem> m_control;
    QPointer<QQuickAbstractButton> m_button;
    QPointer<StyleItem> m_mark;
    QList<QMetaObject::Connection> m_controlConnections;
    QMetaObject::Connection m_markConnection;
    QString m_elementType;
    bool m_onSet = false;
    bool m_on = false;
    bool m_shownOn = false;
    bool m_drawIcon = true;
    bool m_partial = false;
    bool m_hasIcon = false;
    bool m_plainShown = false;
    int m_iconSize = 16;
    qreal m_markX = 0;
    QSizeF m_markSize;
};
