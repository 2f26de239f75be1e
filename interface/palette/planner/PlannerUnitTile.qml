import QtQuick
import Qorvid.Palette

// One unit of the board: its portrait with stars, its items (a click removes one), its name, and what of
// it the code leaves out. A click selects it, the right button removes it, a drag moves it.
Rectangle {
    id: tile
    required property var modelData
    required property int index

    width: 72
    height: 112
    radius: 6
    color: modelData.selected ? Theme.menuHighlightFill : "transparent"
    border.width: modelData.selected ? 2 : 0
    border.color: Theme.menuHighlightBar
    Accessible.role: Accessible.Button
    Accessible.name: modelData.championName

    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onTapped: (eventPoint, button) => {
            if (button === Qt.RightButton) PlannerController.removeUnit(tile.index)
            else PlannerController.selectUnit(tile.index)
        }
    }
    // Dragged onto another unit, it takes that unit's place.
    DragHandler {
        id: drag
        target: null
        onActiveChanged: {
            if (active) return
            const point = tile.mapToItem(tile.parent, drag.centroid.position.x, drag.centroid.position.y)
            const other = tile.parent.childAt(point.x, point.y)
            if (other && other !== tile && other.index !== undefined) PlannerController.moveUnit(tile.index, other.index)
        }
    }
    opacity: drag.active ? 0.5 : 1

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 4
        spacing: 2

        ChampionPortrait {
            anchors.horizontalCenter: parent.horizontalCenter
            championId: tile.modelData.championId
            championName: tile.modelData.championName
            cost: tile.modelData.cost
            stars: tile.modelData.stars
            size: "sm"
            interactive: false
            opacity: tile.modelData.inCode ? 1 : 0.55
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            height: 20
            Repeater {
                model: tile.modelData.items
                delegate: ItemIcon {
                    required property var modelData
                    required property int index
                    item: modelData
                    size: "sm"
                    width: 20
                    height: 20
                    MouseArea {
                        anchors.fill: parent
                        onClicked: PlannerController.removeItem(tile.index, index)
                    }
                }
            }
        }
        Text {
            width: 68
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: tile.modelData.championName
            color: Theme.text
            font.pixelSize: 11
            textFormat: Text.PlainText
        }
        Text {
            objectName: "tileSecondName"
            width: 68
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            visible: text.length > 0
            text: tile.modelData.englishName
            color: Theme.textFaint
            font.pixelSize: 9
            textFormat: Text.PlainText
        }
        Text {
            width: 68
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            visible: text.length > 0
            text: tile.modelData.leftOut
            color: NamedColors.amber400
            font.pixelSize: 9
            textFormat: Text.PlainText
        }
    }
}
