/*
 * Draws a rounded rectangle with an optional border and a soft shadow that may reach outside the
 * item. Changes of colour, radius, border or shadow end in update(); the scene graph then calls
 * updatePaintNode, which takes a clamped snapshot of the properties from shape() and hands it to a
 * node. On hardware backends that node is a single quad drawn by a shader from uniforms; on the
 * software backend it is a render node that paints the same snapshot with QPainter. The nodes read
 * only the snapshot, never the item.
 */
#include "shadowedrectangle.h"

#include <QtGui/qpainter.h>
#include <QtGui/qpainterpath.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsggeometry.h>
#include <QtQuick/qsgmaterial.h>
#include <QtQuick/qsgnode.h>
#include <QtQuick/qsgrendererinterface.h>
#include <QtQuick/qsgrendernode.h>

#include <cmath>
#include <cstring>

// ---- grouped properties

void ShadowedRectangleBorder::setWidth(qreal width)
{
    // The comparison is relative, so against zero only zero itself counts as equal: a change to or
    // from 0 always goes through.
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    emit changed();
}

void ShadowedRectangleBorder::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit changed();
}

void ShadowedRectangleShadow::setSize(qreal size)
{
    if (qFuzzyCompare(size, m_size))
        return;
    m_size = size;
    emit changed();
}

void ShadowedRectangleShadow::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit changed();
}

void ShadowedRectangleShadow::setXOffset(qreal offset)
{
    if (qFuzzyCompare(offset, m_xOffset))
        return;
    m_xOffset = offset;
    emit changed();
}

void ShadowedRectangleShadow::setYOffset(qreal offset)
{
    if (qFuzzyCompare(offset, m_yOffset))
        return;
    m_yOffset = offset;
    emit changed();
}

// ---- the item

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(new ShadowedRectangleBorder(this))
    , m_shadow(new ShadowedRectangleShadow(this))
{
    setFlag(ItemHasContents, true);
    // The grouped objects cannot repaint anything themselves; their one signal schedules a new
    // updatePaintNode of the item.
    connect(m_border, &ShadowedRectangleBorder::changed, this, &QQuickItem::update);
    connect(m_shadow, &ShadowedRectangleShadow::changed, this, &QQuickItem::update);
}

void ShadowedRectangle::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void ShadowedRectangle::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

QRectF ShadowedRectangle::Shape::bounds() const
{
    if (shadowSize <= 0)
        return rect;
    // The shadow has faded to nothing at shadowSize from the offset edge; the extra unit leaves
    // room for antialiasing. A 100x50 rectangle with size 10 and offset (0, 4) gives (-11, -7) to
    // (111, 65). Uniting with the rectangle keeps the body covered when a large offset moves the
    // shadow away from it.
    const qreal reach = shadowSize + 1;
    return rect.united(rect.translated(shadowOffset).adjusted(-reach, -reach, reach, reach));
}

ShadowedRectangle::Shape ShadowedRectangle::shape() const
{
    Shape s;
    s.rect = QRectF(0, 0, qMax<qreal>(0, width()), qMax<qreal>(0, height()));
    // Neither radius nor border may pass half the shorter side, or opposite corners and edges
    // would overlap: a 100x20 item with radius 50 gets 10, a pill shape.
    const qreal half = qMin(s.rect.width(), s.rect.height()) / 2;
    s.radius = qBound<qreal>(0, m_radius, half);
    s.borderWidth = qBound<qreal>(0, m_border->width(), half);
    s.shadowSize = qMax<qreal>(0, m_shadow->size());
    s.shadowOffset = QPointF(m_shadow->xOffset(), m_shadow->yOffset());
    s.color = m_color;
    s.borderColor = m_border->color();
    s.shadowColor = m_shadow->color();
    // An invisible shadow counts as none, so bounds() shrinks to the rectangle and the painter
    // skips its rings.
    if (s.shadowColor.alpha() == 0)
        s.shadowSize = 0;
    // With both colours transparent there is no body to draw. A transparent border around a
    // visible fill keeps its width, and the painter then leaves a clear band there.
    if (s.borderColor.alpha() == 0 && s.color.alpha() == 0)
        s.borderWidth = 0;
    return s;
}

namespace {

// Strength of the shadow at distance `d` outside the offset rectangle's edge
// (negative inside), for a shadow of size `size`; the shader uses the same curve.
qreal shadowStrength(qreal d, qreal size)
{
    // A smoothstep running from d = -size/2, full strength, to d = size, none. At the edge itself
    // t is 1/3 and the strength 20/27, about 0.74. The size must be above zero, as it divides; the
    // painter calls this only when there is a shadow.
    const qreal t = qBound<qreal>(0, (d + 0.5 * size) / (1.5 * size), 1);
    return 1 - t * t * (3 - 2 * t);
}

// ---- hardware path: a material with its own shader

struct Uniforms
{
    // Order and types must follow the shader's block, since the struct is laid directly over the
    // uniform buffer. The scalars end at byte 80, which suits the pairs, and the pairs end at 96,
    // a multiple of 16 as std140 demands for the four-component colours.
    float matrix[16];
    float opacity;
    float radius;
    float borderWidth;
    float shadowSize;
    float halfSize[2];
    float shadowOffset[2];
    float color[4];
    float borderColor[4];
    float shadowColor[4];
};
static_assert(sizeof(Uniforms) == 144, "matches the std140 block of the shaders");

void premultiplied(const QColor &c, float out[4])
{
    // The scene graph blends with premultiplied alpha: half-transparent red becomes (0.5, 0, 0,
    // 0.5).
    const float a = c.alphaF();
    out[0] = c.redF() * a;
    out[1] = c.greenF() * a;
    out[2] = c.blueF() * a;
    out[3] = a;
}

class ShadowedMaterial : public QSGMaterial
{
public:
    ShadowedMaterial() { setFlag(Blending); }

    QSGMaterialType *type() const override
    {
        // The address of this one static is the material's identity: the renderer uses it to share
        // one shader among all such nodes.
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial *other) const override
    {
        // The renderer compares only materials of the same type, so the cast holds. Comparing
        // bytes works because Values is made of floats alone, without padding; a member that
        // brings padding or a pointer would break it.
        const auto *o = static_cast<const ShadowedMaterial *>(other);
        return std::memcmp(&values, &o->values, sizeof(values));
    }

    // Everything but the matrix and opacity, which the renderer supplies.
    struct Values
    {
        float radius = 0, borderWidth = 0, shadowSize = 0;
        float halfSize[2] = {0, 0};
        float shadowOffset[2] = {0, 0};
        float color[4] = {0, 0, 0, 0};
        float borderColor[4] = {0, 0, 0, 0};
        float shadowColor[4] = {0, 0, 0, 0};
    } values;
};

class ShadowedShader : public QSGMaterialShader
{
public:
    ShadowedShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/qt/qml/org/zorvan/tessaro/shaders/shadowedrectangle.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/qt/qml/org/zorvan/tessaro/shaders/shadowedrectangle.frag.qsb"));
    }

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override
    {
        QByteArray *buffer = state.uniformData();
        Q_ASSERT(buffer->size() >= int(sizeof(Uniforms)));
        auto *u = reinterpret_cast<Uniforms *>(buffer->data());
        bool changed = false;
        // The buffer keeps its contents between calls, so matrix and opacity are written only when
        // the renderer marks them dirty.
        if (state.isMatrixDirty()) {
            std::memcpy(u->matrix, state.combinedMatrix().constData(), sizeof(u->matrix));
            changed = true;
        }
        if (state.isOpacityDirty()) {
            u->opacity = state.opacity();
            changed = true;
        }
        const auto *m = static_cast<ShadowedMaterial *>(newMaterial);
        const auto *old = static_cast<ShadowedMaterial *>(oldMaterial);
        // Without an old material nothing is known about the buffer, so everything is written.
        if (!old || old->compare(m) != 0 || changed) {
            u->radius = m->values.radius;
            u->borderWidth = m->values.borderWidth;
            u->shadowSize = m->values.shadowSize;
            std::memcpy(u->halfSize, m->values.halfSize, sizeof(u->halfSize));
            std::memcpy(u->shadowOffset, m->values.shadowOffset, sizeof(u->shadowOffset));
            std::memcpy(u->color, m->values.color, sizeof(u->color));
            std::memcpy(u->borderColor, m->values.borderColor, sizeof(u->borderColor));
            std::memcpy(u->shadowColor, m->values.shadowColor, sizeof(u->shadowColor));
            changed = true;
        }
        // True makes the renderer upload the buffer; false after a write would leave the old
        // values on screen.
        return changed;
    }
};

QSGMaterialShader *ShadowedMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedShader;
}

class ShadowedGeometryNode : public QSGGeometryNode
{
public:
    ShadowedGeometryNode()
        : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
        // Geometry and material are members, so the node must not be given the flags that make it
        // own and delete them.
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }

    void update(const ShadowedRectangle::Shape &s)
    {
        // One quad over the whole reach of the shadow; the texture
        // coordinates carry the position relative to the rectangle's centre.
        const QRectF area = s.bounds().adjusted(-1, -1, 1, 1);
        // For a 100x50 rectangle the centre is (50, 25), so a corner at (-1, -1) carries (-51,
        // -26). The shader can then measure distances from the centre, with halfSize as the edge.
        const QPointF c = s.rect.center();
        auto *v = m_geometry.vertexDataAsTexturedPoint2D();
        const auto set = [&](int i, qreal x, qreal y) {
            v[i].set(float(x), float(y), float(x - c.x()), float(y - c.y()));
        };
        set(0, area.left(), area.top());
        set(1, area.right(), area.top());
        set(2, area.left(), area.bottom());
        set(3, area.right(), area.bottom());
        markDirty(DirtyGeometry);

        ShadowedMaterial::Values values;
        values.radius = float(s.radius);
        values.borderWidth = float(s.borderWidth);
        values.shadowSize = float(s.shadowSize);
        values.halfSize[0] = float(s.rect.width() / 2);
        values.halfSize[1] = float(s.rect.height() / 2);
        values.shadowOffset[0] = float(s.shadowOffset.x());
        values.shadowOffset[1] = float(s.shadowOffset.y());
        premultiplied(s.color, values.color);
        premultiplied(s.borderColor, values.borderColor);
        premultiplied(s.shadowColor, values.shadowColor);
        // Moving only the quad's corners leaves the material clean; it is marked dirty just when a
        // uniform differs.
        if (std::memcmp(&values, &m_material.values, sizeof(values)) != 0) {
            m_material.values = values;
            markDirty(DirtyMaterial);
        }
    }

private:
    QSGGeometry m_geometry;
    ShadowedMaterial m_material;
};

// ---- software path: painted straight into the window's backing store

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(rect, radius, radius);
    else
        path.addRect(rect);
    return path;
}

class ShadowedPainterNode : public QSGRenderNode
{
public:
    explicit ShadowedPainterNode(QQuickWindow *window)
        : m_window(window)
    {
    }

    void update(const ShadowedRectangle::Shape &s)
    {
        m_shape = s;
        markDirty(DirtyMaterial);
    }

    StateFlags changedStates() const override { return BlendState; }
    // Promises that render() stays inside rect(), so rect() must cover the shadow and the
    // antialiased edge; anything painted beyond could be left behind on a partial repaint.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_shape.bounds().adjusted(-1, -1, 1, 1); }

    void render(const RenderState *state) override
    {
        QSGRendererInterface *rif = m_window->rendererInterface();
        auto *p = static_cast<QPainter *>(rif->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!p)
            return;
        p->save();
        // The clip is in device coordinates: set it before the transform.
        const QRegion *clip = state->clipRegion();
        if (clip && !clip->isEmpty())
            p->setClipRegion(*clip, Qt::ReplaceClip);
        p->setTransform(matrix()->toTransform());
        p->setOpacity(inheritedOpacity());
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        paint(p, m_shape);
        p->restore();
    }

    static void paint(QPainter *p, const ShadowedRectangle::Shape &s)
    {
        const QPainterPath body = roundedPath(s.rect, s.radius);
        if (s.shadowSize > 0) {
            p->save();
            // Only outside the rectangle.
            QPainterPath outside;
            outside.addRect(s.bounds().adjusted(-2, -2, 2, 2));
            outside.addPath(body);
            // The body lies inside the outer rectangle, so its points are counted twice and drop
            // out under the odd-even rule. This keeps the shadow from showing through a
            // translucent fill.
            outside.setFillRule(Qt::OddEvenFill);
            p->setClipPath(outside, Qt::IntersectClip);
            // Nested rounded rectangles, outermost first, whose stacked
            // alpha follows the shader's falloff.
            const int steps = qBound(2, int(std::ceil(s.shadowSize * 1.5)), 48);
            const qreal alpha = s.shadowColor.alphaF();
            qreal below = 0; // alpha already laid down at this distance
            for (int i = 0; i < steps; ++i) {
                // The middle of ring i, going inward from size to -size/2. With size 10 there are
                // 15 steps of width 1, so d runs from 9.5 down to -4.5.
                const qreal d = s.shadowSize - (i + 0.5) * (1.5 * s.shadowSize) / steps;
                const qreal target = alpha * shadowStrength(d, s.shadowSize);
                // A ring that adds nothing is skipped, and full coverage below would make the next
                // line divide by zero.
                if (target <= below || below >= 1)
                    continue;
                // Source-over stacking gives below + (1 - below) * a, solved here for a. To get
                // from 0.2 to 0.5 the ring needs 1 - 0.5 / 0.8 = 0.375, not 0.3.
                const qreal a = 1 - (1 - target) / (1 - below);
                below = target;
                QColor c = s.shadowColor;
                c.setAlphaF(float(a));
                // Shrinking stops at half the shorter side, where the rectangle becomes empty and
                // is skipped below, instead of turning inside out.
                const qreal grow = qMax<qreal>(d, -qMin(s.rect.width(), s.rect.height()) / 2);
                const QRectF r = s.rect.translated(s.shadowOffset).adjusted(-grow, -grow, grow, grow);
                if (r.width() <= 0 || r.height() <= 0)
                    continue;
                p->setBrush(c);
                p->drawPath(roundedPath(r, qMax<qreal>(0, s.radius + grow)));
            }
            // Lifts the outside-only clip; the body drawn next would otherwise be cut away.
            p->restore();
        }
        if (s.borderWidth > 0) {
            const QRectF inner = s.rect.adjusted(s.borderWidth, s.borderWidth, -s.borderWidth, -s.borderWidth);
            // Taking the border width off the radius keeps both curves concentric; a border wider
            // than the radius gives square inner corners.
            const QPainterPath innerPath = roundedPath(inner, qMax<qreal>(0, s.radius - s.borderWidth));
            QPainterPath ring = body;
            ring.addPath(innerPath);
            // Odd-even leaves the inner area out of the ring, so fill and border never overlap and
            // a translucent border does not mix with the fill.
            ring.setFillRule(Qt::OddEvenFill);
            p->setBrush(s.borderColor);
            p->drawPath(ring);
            p->setBrush(s.color);
            p->drawPath(innerPath);
        } else {
            p->setBrush(s.color);
            p->drawPath(body);
        }
    }

private:
    QQuickWindow *m_window;
    ShadowedRectangle::Shape m_shape;
};

} // namespace

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const Shape s = shape();
    if (!window() || s.rect.isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    // The old node's type follows from the backend, so the casts below rely on the window keeping
    // the same graphics API while the node lives.
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto *node = static_cast<ShadowedPainterNode *>(oldNode);
        if (!node)
            node = new ShadowedPainterNode(window());
        node->update(s);
        return node;
    }
    auto *node = static_cast<ShadowedGeometryNode *>(oldNode);
    if (!node)
        node = new ShadowedGeometryNode;
    node->update(s);
    return node;
}
