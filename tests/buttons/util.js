.pragma library

// The first object among item's children and resources that has all the given
// property names (for instance the mnemonic Shortcut: "sequence", "context").
function findChild(item, names) {
    const lists = [item.data, item.resources]
    for (const list of lists) {
        if (!list)
            continue
        for (let i = 0; i < list.length; ++i) {
            const o = list[i]
            if (o && names.every(n => n in o))
                return o
        }
    }
    return null
}

function shortcutOf(control) {
    return findChild(control, ["sequence", "context", "autoRepeat"])
}

// Largest per-channel difference (0..255) between two grabbed images,
// compared over w x h from the given offsets.
function maxDifference(a, ax, ay, b, bx, by, w, h) {
    let worst = 0
    for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
            worst = Math.max(worst,
                             Math.abs(a.red(ax + x, ay + y) - b.red(bx + x, by + y)),
                             Math.abs(a.green(ax + x, ay + y) - b.green(bx + x, by + y)),
                             Math.abs(a.blue(ax + x, ay + y) - b.blue(bx + x, by + y)),
                             Math.abs(a.alpha(ax + x, ay + y) - b.alpha(bx + x, by + y)))
        }
    }
    return worst
}

// How many pixels of the image differ from its top-left pixel.
function nonUniformPixels(img, x0, y0, w, h) {
    const first = img.pixel(x0, y0)
    let n = 0
    for (let y = y0; y < y0 + h; ++y)
        for (let x = x0; x < x0 + w; ++x)
            if (!Qt.colorEqual(img.pixel(x, y), first))
                ++n
    return n
}
