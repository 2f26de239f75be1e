pragma Singleton
import QtQuick

// The palette's colours and shared sizes: one place for each.
QtObject {
    function alpha(colour, opacity) {
        const c = Qt.color(colour)
        return Qt.rgba(c.r, c.g, c.b, opacity)
    }

    // The panel
    readonly property color panelFill: "#0f172b"
    readonly property color panelBorder: alpha("#314158", 0.5)
    readonly property real panelRadius: 16
    readonly property color text: "#e2e8f0"
    readonly property color textBright: "#f1f5f9"
    readonly property color textWhite: "#ffffff"
    readonly property color textMuted: "#90a1b9"
    readonly property color textFaint: "#62748e"
    readonly property color placeholder: "#62748e"
    readonly property color divider: alpha("#314158", 0.5)
    readonly property color footerBand: "#0b1222"

    // List entries
    readonly property real entryRadius: 8
    readonly property color entryHighlightFill: alpha("#314158", 0.8)
    readonly property color entryHighlightRing: "#45556c"
    readonly property color entryHoverFill: "#1d293d"
    readonly property color heading: "#cad5e2"
    readonly property color pillFill: "#1d293d"

    // Tabs
    readonly property color tabText: "#90a1b9"
    readonly property color tabHoverText: "#e2e8f0"
    readonly property color tabHoverBorder: alpha("#45556c", 0.6)

    // Key caps and buttons
    readonly property color keyCapFill: "#1d293d"
    readonly property color keyCapBorder: "#314158"
    readonly property color keyCapText: "#90a1b9"
    readonly property color buttonHoverFill: "#1d293d"

    // Scroll bars
    readonly property color scrollThumb: alpha("#ffffff", 0.3)
    readonly property color scrollThumbHover: alpha("#ffffff", 0.5)

    // Glyph tones of the actions menu
    function tone(name) {
        switch (name) {
        case "favorite": return "#fdc700"
        case "blue": return "#51a2ff"
        case "purple": return "#c27aff"
        case "red": return "#ff6467"
        default: return "#90a1b9"
        }
    }

    // Floating panels (actions menu, dialogs, tooltips)
    readonly property color floatingFill: alpha("#0f172b", 0.92)
    readonly property color floatingBorder: "#314158"
    readonly property color menuHighlightFill: alpha("#2b7fff", 0.15)
    readonly property color menuHighlightBar: "#2b7fff"
    readonly property color backdrop: alpha("#000000", 0.5)
    readonly property color shadow: alpha("#000000", 0.5)
    readonly property color fieldFill: "#1d293d"
    readonly property color fieldBorder: "#314158"
    readonly property color fieldFocusBorder: "#2b7fff"
    readonly property color textSelection: alpha("#2b7fff", 0.45)
    readonly property color primaryFill: "#2b7fff"
    readonly property color primaryText: "#ffffff"

    // Notifications, in the rich-colour style
    function toastFill(kind) {
        switch (kind) {
        case "success": return "#001f0f"
        case "error": return "#2d0607"
        default: return "#111b2e"
        }
    }
    function toastBorder(kind) {
        switch (kind) {
        case "success": return "#003d1c"
        case "error": return "#4d0408"
        default: return "#314158"
        }
    }
    function toastText(kind) {
        switch (kind) {
        case "success": return "#59f3a6"
        case "error": return "#ff9ea1"
        default: return "#e2e8f0"
        }
    }

    // Tooltips
    readonly property int tooltipDelay: 300
    readonly property color tooltipFill: "#1d293d"
    readonly property color tooltipBorder: "#314158"

    // Type
    readonly property int textSmall: 12
    readonly property int textBody: 14
    readonly property int textSearch: 18

    // The settings view: slate cards, a blue refresh and a red reset
    readonly property color settingsCardFill: alpha("#1d293d", 0.5)
    readonly property color settingsCardBorder: "#314158"
    readonly property color settingsUpdateTint: "#51a2ff"
    readonly property color settingsResetTint: "#ff6467"

    // Detail views (colours that depend on the record come from C++)
    readonly property color detailHeading: "#90a1b9"
    readonly property color detailPanelHeading: "#cad5e2"
    readonly property color detailText: "#cad5e2"
    readonly property color detailValue: "#f1f5f9"
    readonly property color detailChipFill: "#314158"
    readonly property color detailBoxFill: alpha("#1d293d", 0.4)
    readonly property color detailFaintBoxFill: alpha("#1d293d", 0.2)
    readonly property color detailFaintBorder: alpha("#ffffff", 0.08)
    readonly property color typeRoleText: "#53eafd"
    readonly property color typeRoleFill: alpha("#000000", 0.5)
    readonly property color typeRoleBorder: alpha("#00b8db", 0.3)
    readonly property color manaTrack: alpha("#314158", 0.4)
    readonly property color manaFill: "#2b7fff"
    readonly property color unlockHeading: "#00d3f2"
    readonly property color championItemFrame: alpha("#2b7fff", 0.4)
    readonly property color championItemFrameHover: "#51a2ff"
    readonly property color augmentItemFrame: alpha("#ad46ff", 0.4)
    readonly property color augmentItemFrameHover: "#c27aff"
    readonly property color augmentTraitFill: alpha("#1d293d", 0.5)
    readonly property color augmentTraitBorder: "#314158"
    readonly property color carryText: "#51a2ff"
    readonly property color carryFill: alpha("#155dfc", 0.2)
    readonly property color carryBorder: alpha("#2b7fff", 0.3)
    readonly property color tableHeadLine: "#314158"
    readonly property color tableRowLine: "#1d293d"
    readonly property color tipFill: alpha("#2b7fff", 0.1)
    readonly property color tipBorder: alpha("#2b7fff", 0.2)
    readonly property color tipText: "#bedbff"
    readonly property color lootGold: "#ffb900"
    readonly property color lootShards: "#c27aff"
    readonly property color lootBand: alpha("#314158", 0.3)
    readonly property color titleShadow: alpha("#000000", 0.6)
    readonly property color splashShadeMiddle: alpha("#000000", 0.4)
    readonly property color splashShadeBottom: alpha("#000000", 0.9)
    readonly property color costBadgeFill: alpha("#000000", 0.6)
    readonly property color manaText: alpha("#000000", 0.8)
    readonly property color traitChipFill: alpha("#000000", 0.6)
    readonly property color traitChipHoverFill: alpha("#000000", 0.4)
    readonly property color traitChipBorder: alpha("#ffffff", 0.15)
    readonly property color traitChipHoverBorder: alpha("#ffffff", 0.35)
    readonly property color copyButtonBorder: alpha("#ffffff", 0.15)
    readonly property color copyButtonHoverBorder: alpha("#ffffff", 0.3)

    // The home view: the first-use checklist, its celebration, the welcome line and the category rows
    readonly property color checklistFillFrom: alpha("#615fff", 0.1)
    readonly property color checklistFillTo: alpha("#ad46ff", 0.1)
    readonly property color checklistBorder: alpha("#615fff", 0.2)
    readonly property color checklistBadgeFill: alpha("#615fff", 0.2)
    readonly property color checklistBadgeText: "#a3b3ff"
    readonly property color checklistTrack: alpha("#1d293d", 0.5)
    readonly property color checklistBarFrom: "#615fff"
    readonly property color checklistBarTo: "#ad46ff"
    readonly property color checklistDoneFill: alpha("#00c950", 0.1)
    readonly property color checklistDoneBorder: alpha("#00c950", 0.2)
    readonly property color checklistDoneText: "#7bf1a8"
    readonly property color checklistDoneGlyph: "#05df72"
    readonly property color checklistTickBorder: "#00c950"
    readonly property color checklistTickFill: alpha("#00c950", 0.2)
    readonly property color checklistDoneLabel: "#cad5e2"
    readonly property color checklistBoxBorder: "#45556c"
    readonly property color checklistBoxHoverBorder: "#7c86ff"
    readonly property color checklistBoxHoverFill: alpha("#7c86ff", 0.1)
    readonly property color celebrationFillFrom: alpha("#00c950", 0.2)
    readonly property color celebrationFillTo: alpha("#00bc7d", 0.2)
    readonly property color celebrationBorder: alpha("#00c950", 0.3)
    readonly property color celebrationCircle: alpha("#00c950", 0.2)
    readonly property color celebrationGlyph: "#05df72"
    readonly property color celebrationTitle: "#7bf1a8"
    readonly property color favoriteStar: "#fdc700"
    readonly property color categoryHoverShade: alpha("#314158", 0.6)

    // The loading card
    readonly property color frostedFill: "#cc0f172a"
    readonly property color frostedBorder: "#80334155"
    readonly property color spinnerTrack: "#334155"
    readonly property color spinnerArc: "#8ec5ff"
}
