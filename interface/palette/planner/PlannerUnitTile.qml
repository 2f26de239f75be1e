import QtQuick
import Qorvid.Palette

// One unit of the board: its portrait with stars, its items (a click removes one), its name, and what of
// it the code leaves out. A click selects it, the right button removes it, a drag moves it.
Rectangle {
    id: tile
    objectName: "plannerUnit"
    required property int index
    required property string championId
    required property string championName
    required property string englishName
    required property real cost
    required property int stars
    required property var items
    required property bool selected
    required property bool inCode
    required property string leftOut

    width: 72
    height: 112
    radius: 6
    color: tile.selected ? Theme.menuHighlightFill : "transparent"
    border.width: tile.selected ? 2 : 0
    border.color: Theme.menuHighlightBar
    Accessible.role: Accessible.Button
    Accessible.name: tile.championName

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
            championId: tile.championId
            championName: tile.championName
            cost: tile.cost
            stars: tile.stars
            size: "sm"
            interactive: false
            opacity: tile.inCode ? 1 : 0.55
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            height: 20
            Repeater {
                model: tile.items
                delegate: ItemIcon {
                    objectName: "plannerUnitItem"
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
            text: tile.championName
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
            text: tile.englishName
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
            text: tile.leftOut
            color: NamedColors.amber400
            font.pixelSize: 9
            textFormat: Text.PlainText
        }
    }
}
