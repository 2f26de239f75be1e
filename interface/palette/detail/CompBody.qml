import QtQuick
import Qorvid.Palette

// The comp body: the name with its tier, the team decoded from its code with the copy button, the
// traits the team activates, and, for a comp without a link, its carries, core units and positioning.
// `body` is DetailController.compBody.
Column {
    id: root
    property compBodyValue body
    spacing: 16

    Row {
        width: root.width
        spacing: 12
        Text {
            id: clipboard
            text: "📋"
            font.pixelSize: 36
            Accessible.ignored: true
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - clipboard.width - 12
            spacing: 6
            Row {
                width: parent.width
                spacing: 8
                DetailTitle {
                    id: compName
                    width: Math.min(implicitWidth, parent.width - (custom.visible ? custom.width + 8 : 0))
                    text: root.body.name
                }
                Text {
                    id: custom
                    anchors.bottom: compName.bottom
                    anchors.bottomMargin: 4
                    visible: root.body.custom
                    text: qsTr("(Custom)")
                    color: Theme.textMuted
                    font.pixelSize: 14
                }
            }
            DetailChip {
                objectName: "compTierChip"
                value: root.body.tierChip
                textSize: 12
                visible: label !== ""
            }
        }
    }

    Column {
        objectName: "teamSection"
        width: root.width
        spacing: 8
        visible: root.body.units.length > 0
        Item {
            width: parent.width
            height: Math.max(teamHeading.implicitHeight, copyButton.height)
            Text {
                id: teamHeading
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Team Composition")
                color: Theme.detailHeading
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            Rectangle {
                id: copyButton
                objectName: "copyTeamCodeButton"
                visible: root.body.teamCode !== ""
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: copyRow.implicitWidth + 16
                height: 28
                radius: 6
                color: copyHover.hovered ? Theme.buttonHoverFill : "transparent"
                border.width: 1
                border.color: copyHover.hovered ? Theme.copyButtonHoverBorder : Theme.copyButtonBorder
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Copy Team Code")
                Accessible.onPressAction: DetailController.copyTeamCode()
                Row {
                    id: copyRow
                    anchors.centerIn: parent
                    spacing: 6
                    Icon { name: "Copy"; size: 14; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Copy Team Code")
                        color: copyHover.hovered ? Theme.textWhite : Theme.text
                        font.pixelSize: 12
                        font.weight: Font.Medium
                    }
                }
                HoverHandler { id: copyHover; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: DetailController.copyTeamCode() }
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.body.units
                ChampionPortrait {
                    required property compUnitValue modelData
                    objectName: "teamPortrait"
                    championId: modelData.championId
                    championName: modelData.championName
                    cost: modelData.cost
                    stars: modelData.stars
                    items: modelData.items
                    size: "md"
                    showName: true
                }
            }
        }
    }

    DetailSection {
        width: root.width
        title: qsTr("Traits")
        visible: root.body.traits.length > 0
        Flow {
            width: root.width
            spacing: 8
            Repeater {
                model: root.body.traits
                Rectangle {
                    id: traitChip
                    required property activeTraitValue modelData
                    objectName: "activeTrait"
                    implicitWidth: traitRow.implicitWidth + 16
                    implicitHeight: 26
                    radius: height / 2
                    color: traitHover.hovered ? Qt.lighter(modelData.fill, 1.1) : modelData.fill
                    border.width: 1
                    border.color: modelData.border
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.name + " " + modelData.count
                    Row {
                        id: traitRow
                        anchors.centerIn: parent
                        spacing: 5
                        FallbackImage {
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            sources: traitChip.modelData.iconUrls
                        }
                        Text {
                            objectName: "activeTraitName"
                            anchors.verticalCenter: parent.verticalCenter
                            text: traitChip.modelData.name
                            textFormat: Text.PlainText
                            color: Theme.textWhite
                            font.pixelSize: 12
                            font.weight: Font.Medium
                        }
                        Text {
                            objectName: "activeTraitCount"
                            anchors.verticalCenter: parent.verticalCenter
                            text: traitChip.modelData.count
                            textFormat: Text.PlainText
                            color: Theme.textWhite
                            font.pixelSize: 12
                            font.weight: Font.Bold
                        }
                    }
                    HoverHandler { id: traitHover }
                    CardOnHover {
                        id: traitCard
                        hovered: traitHover.hovered
                        sourceComponent: TraitTooltipCard {
                            shown: traitCard.showing
                            title: traitChip.modelData.name
                            description: traitChip.modelData.description
                            breakpoints: traitChip.modelData.breakpoints
                        }
                    }
                }
            }
        }
    }

    DetailSection {
        width: root.width
        title: qsTr("Carries")
        visible: root.body.showNotes && root.body.carries.length > 0
        Flow {
            width: root.width
            spacing: 8
            Repeater {
                model: root.body.carries
                DetailChip {
                    required property chipValue modelData
                    objectName: "carryPill"
                    value: modelData
                    rounded: true
                }
            }
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Core Units")
        visible: root.body.showNotes && root.body.core.length > 0
        Flow {
            width: root.width
            spacing: 8
            Repeater {
                model: root.body.core
                DetailChip {
                    required property chipValue modelData
                    objectName: "corePill"
                    value: modelData
                    rounded: true
                }
            }
        }
    }
    DetailSection {
        width: root.width
        title: qsTr("Positioning")
        visible: root.body.showNotes && root.body.positioning !== ""
        Text {
            width: root.width
            text: root.body.positioning
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.detailText
            font.pixelSize: 14
        }
    }
}
