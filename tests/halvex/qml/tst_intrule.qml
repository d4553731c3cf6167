import QtQuick
import QtTest
import org.zorvan.halvex.private as StylePrivate

TestCase {
    name: "IntegerInputs"

    StylePrivate.StyleItem { id: item; elementType: "scrollbar" }

    function initTestCase() { failOnWarning(/.*/) }

    function test_rule_data() {
        return [
            { tag: "3.7", v: 3.7, e: 3 },
            { tag: "-3.7", v: -3.7, e: -3 },
            { tag: "-0.5", v: -0.5, e: 0 },
            { tag: "2^31", v: 2147483648, e: -2147483648 },
            { tag: "2^31+0.5", v: 2147483648.5, e: -2147483648 },
            { tag: "2^32+5", v: 4294967301, e: 5 },
            { tag: "1e10", v: 1e10, e: 1410065408 },
            { tag: "-2^31-1", v: -2147483649, e: 2147483647 },
            { tag: "NaN", v: NaN, e: 0 },
            { tag: "+inf", v: Infinity, e: 0 },
            { tag: "-inf", v: -Infinity, e: 0 },
            { tag: "0.29*100", v: 0.29 * 100, e: 28 },
        ]
    }

    function test_rule(data) {
        for (const p of ["minimum", "maximum", "value", "step", "contentWidth", "contentHeight"]) {
            item[p] = 1234
            item[p] = data.v
            compare(item[p], data.e, p)
        }
    }
}
