import QtQuick
import Qorvid.Palette

// The champion body: splash card, ability panel, stats panel and recommended items in a grid of two
// equal columns. `body` is DetailController.championBody.
Grid {
    id: root
    property championBodyValue body
    readonly property real cellWidth: (width - columnSpacing) / 2

    columns: 2
    columnSpacing: 16
    rowSpacing: 16

    // Splash card
    Rectangle {
        objectName: "splashCard"
        width: root.cellWidth
        height: 200
        radius: 10
        color: root.body.costColor
        border.width: 3
        border.color: root.body.costColor
        Accessible.role: Accessible.Graphic
        Accessible.name: root.body.name

        Item {
            anchors.fill: parent
            anchors.margins: 3
            clip: true
            FallbackImage {
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                sources: root.body.splashUrls
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "transparent" }
                    GradientStop { position: 0.55; color: Theme.splashShadeMiddle }
                    GradientStop { position: 1.0; color: Theme.splashShadeBottom }
                }
            }
            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 12
                spacing: 6

                Row {
                    width: parent.width
                    spacing: 6
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        visible: root.body.unlockable && status === Image.Ready
                        source: RowStyles.unlockMarkerUrl
                        sourceSize: Qt.size(40, 40)
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTr("Unlockable")
                    }
                    DetailTitle {
                        width: parent.width - (root.body.unlockable ? 26 : 0)
                        text: root.body.name
                        secondName: root.body.englishName
                    }
                }
                Rectangle {
                    visible: root.body.typeRole !== ""
                    implicitWidth: typeRole.implicitWidth + 14
                    implicitHeight: 22
                    radius: 11
                    color: Theme.typeRoleFill
                    border.width: 1
                    border.color: Theme.typeRoleBorder
                    Text {
                        id: typeRole
                        anchors.centerIn: parent
                        text: root.body.typeRole
                        textFormat: Text.PlainText
                        color: Theme.typeRoleText
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                    }
                }
                Item {
                    width: parent.width
                    height: Math.max(traitFlow.height, costBadge.height)
                    Flow {
                        id: traitFlow
                        width: parent.width - costBadge.width - 8
                        spacing: 6
                        Repeater {
                            model: root.body.traitChips
                            TraitChip { required property traitChipValue modelData; entry: modelData }
                        }
                    }
                    Rectangle {
                        id: costBadge
                        objectName: "costBadge"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: costRow.implicitWidth + 14
                        height: 24
                        radius: 12
                        color: Theme.costBadgeFill
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTr("Cost %1").arg(root.body.cost)
                        Row {
                            id: costRow
                            anchors.centerIn: parent
                            spacing: 4
                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 13
                                source: Assets.costIconUrl
                                sourceSize: Qt.size(28, 26)
                            }
                            Text {
                                text: root.body.cost
                                textFormat: Text.PlainText
                                color: Theme.textWhite
                                font.pixelSize: 14
                                font.weight: Font.Bold
                            }
                        }
                    }
                }
            }
        }
    }

    // Ability panel
    Column {
        objectName: "abilityPanel"
        width: root.cellWidth
        spacing: 10

        Text {
            objectName: "abilityHeading"
            width: parent.width
            text: qsTr("Ability: ") + root.body.abilityName
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.detailPanelHeading
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
        Rectangle {
            objectName: "manaBar"
            width: parent.width
            height: 22
            radius: 11
            color: Theme.manaTrack
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Mana %1").arg(root.body.manaText)
            Rectangle {
                width: parent.width * root.body.manaFraction
                height: parent.height
                radius: parent.radius
                color: Theme.manaFill
                visible: width > 0
            }
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 1
                text: root.body.manaText
                textFormat: Text.PlainText
                color: Theme.manaText
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "manaText"
                anchors.centerIn: parent
                text: root.body.manaText
                textFormat: Text.PlainText
                color: Theme.textWhite
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
        }
        Text {
            objectName: "abilityText"
            width: parent.width
            text: root.body.abilityText
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: Theme.textBright
            font.pixelSize: 14
            lineHeight: 1.4
            lineHeightMode: Text.ProportionalHeight
        }
        Column {
            width: parent.width
            spacing: 6
            visible: root.body.unlockable && root.body.unlockConditions.length > 0
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            Row {
                spacing: 6
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: RowStyles.unlockMarkerUrl
                    sourceSize: Qt.size(32, 32)
                    visible: status === Image.Ready
                }
                Text {
                    objectName: "unlockHeading"
                    text: qsTr("Unlock Conditions")
                    color: Theme.unlockHeading
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
            }
            Repeater {
                model: root.body.unlockConditions
                Text {
                    required property string modelData
                    objectName: "unlockCondition"
                    width: parent.width
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.detailText
                    font.pixelSize: 14
                }
            }
        }
    }

    // Stats panel
    Column {
        objectName: "statsPanel"
        width: root.cellWidth
        spacing: 8
        Text {
            text: qsTr("Stats")
            color: Theme.detailPanelHeading
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        Rectangle {
            width: parent.width
            height: statColumns.implicitHeight + 32
            radius: 10
            color: Theme.detailBoxFill
            Row {
                id: statColumns
                x: 16
                y: 16
                spacing: 32
                Repeater {
                    model: 2
                    Column {
                        id: statColumn
                        required property int index
                        spacing: 8
                        Repeater {
                            model: statColumn.index === 0 ? root.body.leftStats : root.body.rightStats
                            Row {
                                id: statLine
                                required property statLineValue modelData
                                objectName: "statLine"
                                property string value: modelData.value
                                spacing: 8
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.tooltip + " " + modelData.value
                                Image {
                                    width: 16
                                    height: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    source: modelData.iconUrl
                                    sourceSize: Qt.size(32, 32)
                                    asynchronous: true
                                    HoverHandler { id: statHover }
                                    CardOnHover {
                                        id: statTip
                                        hovered: statHover.hovered
                                        sourceComponent: Tip { visible: statTip.showing; text: statLine.modelData.tooltip }
                                    }
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.value
                                    textFormat: Text.PlainText
                                    color: Theme.detailValue
                                    font.pixelSize: 14
                                    font.weight: Font.Medium
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Recommended items
    Column {
        objectName: "recommendedItems"
        width: root.cellWidth
        spacing: 8
        visible: root.body.items.length > 0
        Text {
            text: qsTr("Recommended Items")
            color: Theme.detailPanelHeading
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        Rectangle {
            width: parent.width
            height: itemFlow.implicitHeight + 24
            radius: 10
            color: Theme.detailFaintBoxFill
            border.width: 1
            border.color: Theme.detailFaintBorder
            Flow {
                id: itemFlow
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8
                Repeater {
                    model: root.body.items
                    ItemTile {
                        required property itemEntryValue modelData
                        entry: modelData
                        frameColor: Theme.championItemFrame
                        hoverFrameColor: Theme.championItemFrameHover
                    }
                }
            }
        }
    }
}
