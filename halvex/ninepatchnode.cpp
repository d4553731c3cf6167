#include "ninepatchnode.h"

#include <QtQuick/qsgtexture.h>

#include <cmath>

NinePatchNode::NinePatchNode()
    : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 16, 54, QSGGeometry::UnsignedShortType)
{
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    quint16 *idx = m_geometry.indexDataAsUShort();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const quint16 tl = quint16(row * 4 + col);
            const quint16 tr = quint16(tl + 1);
            const quint16 bl = quint16(tl + 4);
            const quint16 br = quint16(bl + 1);
            *idx++ = tl; *idx++ = bl; *idx++ = tr;
            *idx++ = tr; *idx++ = bl; *idx++ = br;
        }
    }
    setGeometry(&m_geometry);
    setMaterial(&m_material);
    m_material.setFiltering(QSGTexture::Nearest);
}

NinePatchNode::~NinePatchNode()
{
    delete m_texture;
}

void NinePatchNode::setTexture(QSGTexture *texture)
{
    if (texture == m_texture)
        return;
    delete m_texture;
    m_texture = texture;
    m_material.setTexture(texture);
    markDirty(DirtyMaterial);
}

void NinePatchNode::update(const QRectF &target, const QMargins &margins, const QSize &painted, qreal dpr)
{
    if (!m_texture)
        return;
    const QSize ts = m_texture->textureSize();
    const qreal iw = qMax(1, ts.width());
    const qreal ih = qMax(1, ts.height());
    const QRectF sub = m_texture->normalizedTextureSubRect();
    // The far edges reach the device pixel a whole picture of the target's
    // size would end on (its size in device pixels is rounded), the texture
    // running on past the painted edge by as much.
    const qreal right = std::round(target.right() * dpr) / dpr;
    const qreal bottom = std::round(target.bottom() * dpr) / dpr;
    const qreal xs[4] = {target.left(), target.left() + margins.left(), target.right() - margins.right(), right};
    const qreal ys[4] = {target.top(), target.top() + margins.top(), target.bottom() - margins.bottom(), bottom};
    // In texels: the picture's own logical coordinates times dpr, whether or
    // not that fills the texture's last pixel.
    const qreal pw = painted.width() * dpr, ph = painted.height() * dpr;
    const qreal us[4] = {0, margins.left() * dpr / iw, (pw - margins.right() * dpr) / iw,
                         (pw + (right - target.right()) * dpr) / iw};
    const qreal vs[4] = {0, margins.top() * dpr / ih, (ph - margins.bottom() * dpr) / ih,
                         (ph + (bottom - target.bottom()) * dpr) / ih};
    QSGGeometry::TexturedPoint2D *v = m_geometry.vertexDataAsTexturedPoint2D();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            v->set(float(xs[col]), float(ys[row]),
                   float(sub.x() + us[col] * sub.width()), float(sub.y() + vs[row] * sub.height()));
            ++v;
        }
    }
    markDirty(DirtyGeometry);
}
