// A themed line filling the geometry it is given.
#pragma once

#include <QtCore/qpointer.h>
#include <QtQml/qqml.h>
#include <QtQuick/qquickitem.h>

namespace Tessaro::Platform {
class PlatformTheme;
}

class Separator : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged FINAL)
    QML_ELEMENT

public:
    explicit Separator(QQuickItem *parent = nullptr);

    // Between the background and the text colour of its attached theme, as
    // far as the theme's frame contrast.
    QColor color() const;

signals:
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    QPointer<Tessaro::Platform::PlatformTheme> m_theme;
};
