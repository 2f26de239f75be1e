import QtQuick
import Qorvid.Palette
import QtQuick.Controls.Basic

// A 16 px glyph button on a row (favorite star, outside link). It never takes the keyboard focus from
// the search field, and its click stays with it: the row around it is not chosen.
AbstractButton {
    id: button
    property bool active: true
    default property alias glyph: glyphBox.data

    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    enabled: active
    opacity: active ? 1 : 0
    implicitWidth: 28
    implicitHeight: 28
    Accessible.role: Accessible.Button
    Accessible.name: text

    Behavior on opacity { NumberAnimation { duration: 120 } }

    background: Rectangle {
        radius: 6
        color: button.hovered ? RowStyles.iconButtonHover : "transparent"
    }
    contentItem: Item {
        id: glyphBox
    }
}
