// The widget style's check box mark in its third, partially checked state.
#pragma once

#include <QtQml/qqml.h>
#include <QtQuick/qquickpainteditem.h>

class PartialCheckMark : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hover READ hover WRITE setHover NOTIFY hoverChanged FINAL)
    Q_PROPERTY(bool sunken READ sunken WRITE setSunken NOTIFY sunkenChanged FINAL)
    Q_PROPERTY(bool hasFocus READ hasFocus WRITE setHasFocus NOTIFY hasFocusChanged FINAL)
    // The widget style's name, as the native-style item reports it: a change
    // repaints the mark in the new style.
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged FINAL)

public:
    explicit PartialCheckMark(QQuickItem *parent = nullptr);

    bool hover() const { return m_hover; }
    void setHover(bool hover);
    bool sunken() const { return m_sunken; }
    void setSunken(bool sunken);
    bool hasFocus() const { return m_hasFocus; }
    void setHasFocus(bool focus);
    QString styleName() const { return m_styleName; }
    void setStyleName(const QString &name);

    void paint(QPainter *painter) override;

signals:
    void hoverChanged();
    void sunkenChanged();
    void hasFocusChanged();
    void styleNameChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateImplicitSize();

    bool m_hover = false;
    bool m_sunken = false;
    bool m_hasFocus = false;
    QString m_styleName;
    QMetaObject::Connection m_windowActive;
};
