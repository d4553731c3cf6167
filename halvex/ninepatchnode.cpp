/*
 * Stretches a small picture over a larger rectangle while its borders keep their size, by cutting
 * both into a three by three grid. NinePatchGrid works out the cut lines; the two nodes read them
 * in update(), one as vertices of a single indexed mesh, the other as rectangles for nine image
 * nodes. A texture has to be set before update(), which otherwise returns without doing anything.
 * The node owns that texture and deletes it on replacement or destruction.
 */
#include "ninepatchnode.h"

#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgimagenode.h>
#include <QtQuick/qsgtexture.h>

#include <cmath>

NinePatchGrid::NinePatchGrid(const QRectF &target, const QMargins &margins, const QSize &painted, qreal dpr)
{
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
    // The same cuts in texels. With a target from 0 to 31, side margins of 3, a painted width of
    // 11 and dpr 1.25, right is 39 / 1.25 = 31.2 and pw is 13.75, so the columns fall at 0, 3.75,
    // 10 and 14.
    const qreal us[4] = {0, margins.left() * dpr, pw - margins.right() * dpr, pw + (right - target.right()) * dpr};
    const qreal vs[4] = {0, margins.top() * dpr, ph - margins.bottom() * dpr, ph + (bottom - target.bottom()) * dpr};
    for (int i = 0; i < 4; ++i) {
        x[i] = xs[i];
        y[i] = ys[i];
        u[i] = us[i];
        v[i] = vs[i];
    }
}

NinePatchNode::NinePatchNode()
    : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 16, 54, QSGGeometry::UnsignedShortType)
{
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    quint16 *idx = m_geometry.indexDataAsUShort();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Vertices are numbered row by row, four to a row, so the one below is 4 further on:
            // the cell at row 1, col 2 has corners 6, 7, 10 and 11.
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
    // Setting the same texture again must not reach the delete, which would free the one in use.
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
    const NinePatchGrid grid(target, margins, painted, dpr);
    QSGGeometry::TexturedPoint2D *v = m_geometry.vertexDataAsTexturedPoint2D();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Texels become fractions of the texture, then move into its sub-rectangle, since a
            // texture may lie within an atlas.
            v->set(float(grid.x[col]), float(grid.y[row]),
                   float(sub.x() + grid.u[col] / iw * sub.width()), float(sub.y() + grid.v[row] / ih * sub.height()));
            ++v;
        }
    }
    markDirty(DirtyGeometry);
}

SoftwareNinePatchNode::SoftwareNinePatchNode(QQuickWindow *window)
{
    for (QSGImageNode *&part : m_parts) {
        part = window->createImageNode();
        // The nine parts share one texture, so none of them may delete it.
        part->setOwnsTexture(false);
        part->setFiltering(QSGTexture::Nearest);
        appendChildNode(part);
    }
}

SoftwareNinePatchNode::~SoftwareNinePatchNode()
{
    // The parts before the texture they draw.
    removeAllChildNodes();
    for (QSGImageNode *part : m_parts)
        delete part;
    delete m_texture;
}

void SoftwareNinePatchNode::setTexture(QSGTexture *texture)
{
    if (texture == m_texture)
        return;
    // The parts take the new texture before the old one is deleted, so none is left pointing at
    // freed memory.
    for (QSGImageNode *part : m_parts)
        part->setTexture(texture);
    delete m_texture;
    m_texture = texture;
}

void SoftwareNinePatchNode::update(const QRectF &target, const QMargins &margins, const QSize &painted, qreal dpr)
{
    if (!m_texture)
        return;
    const NinePatchGrid grid(target, margins, painted, dpr);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            QSGImageNode *part = m_parts[row * 3 + col];
            part->setRect(QRectF(QPointF(grid.x[col], grid.y[row]), QPointF(grid.x[col + 1], grid.y[row + 1])));
            // Source rectangles are in texels, so the grid's values need no normalising here.
            part->setSourceRect(QRectF(QPointF(grid.u[col], grid.v[row]), QPointF(grid.u[col + 1], grid.v[row + 1])));
        }
    }
}
