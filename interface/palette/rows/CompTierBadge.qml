import QtQuick
import Qorvid.Palette

// A comp's tier letter on its gradient ("S", "A", "B", "C", "X"); nothing for any other tier.
Rectangle {
    id: badge
    property string tier
    readonly property badgeGradientValue gradientStops: RowStyles.compTierBadge(tier)

    visible: gradientStops.label.length > 0
    implicitWidth: 32
    implicitHeight: 32
    radius: 8
    gradient: Gradient {
        GradientStop { position: 0; color: badge.visible ? badge.gradientStops.top : "transparent" }
        GradientStop { position: 1; color: badge.visible ? badge.gradientStops.bottom : "transparent" }
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Tier %1").arg(tier)

    Text {
        anchors.centerIn: parent
        text: badge.tier
        textFormat: Text.PlainText
        color: RowStyles.compTierText
        font.pixelSize: 14
        font.weight: Font.Bold
    }
}
