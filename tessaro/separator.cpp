/*
 * Paints a plain rectangle over the item's whole area in a colour derived from its attached theme.
 * The theme's colorsChanged leads to both a property notification and a repaint, because the scene
 * graph node holds its own copy of the colour.
 */
#include "separator.h"

#include "colorutils.h"

#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgrectanglenode.h>

#include <platformtheme.h>

using Tessaro::Platform::PlatformTheme;

Separator::Separator(QQuickItem *parent)
    : QQuickItem(parent)
    , m_theme(PlatformTheme::get(this))
{
    setFlag(ItemHasContents, true);
    setImplicitSize(1, 1);
    connect(m_theme, &PlatformTheme::colorsChanged, this, [this] {
        emit colorChanged();
        update();
    });
}

QColor Separator::color() const
{
    if (!m_theme)
        return QColor();
    return ColorUtils::interpolate(m_theme->backgroundColor(), m_theme->textColor(), m_theme->frameContrast());
}

QSGNode *Separator::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGRectangleNode *>(oldNode);
    // An empty item keeps no node: returning null after the delete tells the scene graph that the
    // old one is gone.
    if (!window() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(color());
    return node;
}
