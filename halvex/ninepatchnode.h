// Nodes that stretch the centre of an image and keep its borders at their
// painted size (a nine-patch): one textured geometry for the hardware scene
// graphs, nine image nodes for the software one, which draws no custom
// geometry.
#pragma once

#include <QtCore/qmargins.h>
#include <QtQuick/qsggeometry.h>
#include <QtQuick/qsgnode.h>
#include <QtQuick/qsgtexturematerial.h>

QT_BEGIN_NAMESPACE
class QQuickWindow;
class QSGImageNode;
QT_END_NAMESPACE

// Where the nine parts lie: the item's edges x[0..3] and y[0..3], and the
// matching texel columns u[0..3] and rows v[0..3] of the picture.
struct NinePatchGrid
{
    qreal x[4];
    qreal y[4];
    qreal u[4];
    qreal v[4];

    // target: the item rectangle; margins: border widths in logical pixels
    // of a picture of logical size `painted`, held at device pixel ratio dpr
    // (its texture may be a little larger: its last pixels partly covered).
    NinePatchGrid(const QRectF &target, const QMargins &margins, const QSize &painted, qreal dpr);
};

class NinePatchNode : public QSGGeometryNode
{
public:
    NinePatchNode();
    ~NinePatchNode() override;

    // Takes ownership of the texture.
    void setTexture(QSGTexture *texture);
    void update(const QRectF &target, const QMargins &margins, const QSize &painted, qreal dpr);

private:
    QSGGeometry m_geometry;
    QSGTextureMaterial m_material;
    QSGTexture *m_texture = nullptr;
};

// The same on the software scene graph: each part an image node drawing its
// part of the one texture, unfiltered.
class SoftwareNinePatchNode : public QSGNode
{
public:
    explicit SoftwareNinePatchNode(QQuickWindow *window);
    ~SoftwareNinePatchNode() override;

    // Takes ownership of the texture.
    void setTexture(QSGTexture *texture);
    void update(const QRectF &target, const QMargins &margins, const QSize &painted, qreal dpr);

private:
    QSGImageNode *m_parts[9];
    QSGTexture *m_texture = nullptr;
};
