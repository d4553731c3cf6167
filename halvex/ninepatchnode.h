// A textured node that stretches the centre of an image and keeps its
// borders at their painted size (a nine-patch).
#pragma once

#include <QtCore/qmargins.h>
#include <QtQuick/qsggeometry.h>
#include <QtQuick/qsgnode.h>
#include <QtQuick/qsgtexturematerial.h>

class NinePatchNode : public QSGGeometryNode
{
public:
    NinePatchNode();
    ~NinePatchNode() override;

    // Takes ownership of the texture.
    void setTexture(QSGTexture *texture);
    // target: the item rectangle; margins: border widths in logical pixels
    // of a picture of logical size `painted`, held in the texture at device
    // pixel ratio dpr (the texture may be a little larger: its last pixels
    // partly covered).
    void update(const QRectF &target, const QMargins &margins, const QSize &painted, qreal dpr);

private:
    QSGGeometry m_geometry;
    QSGTextureMaterial m_material;
    QSGTexture *m_texture = nullptr;
};
