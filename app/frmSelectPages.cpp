// The chart-definition dialog's pages and controls, as defined: names, captions,
// items and places. Rows that repeat (feature types, ice codes, user-data slots,
// layers) come from tables.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

#include "app/DialogControls.h"
#include "app/frmSelect.h"
#include "app/frmSelectTables.h"
#include "platform/Image.h"
#include "platform/SelectedItemFocus.h"
#include "platform/WholeNumberKeys.h"

namespace torva {

namespace {

// Returns the widget with its own type, so creation, naming and assignment fit in one expression.
// The names are more than labels: the handlers find many boxes and panels through findChild, so a
// changed name breaks its connection.
template <class W>
W* Named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// The pages use fixed places and no layouts, so nothing else would size the label to its text.
// Callers such as the profile row read its width straight afterwards. The parent owns the label.
QLabel* Label(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* label = Named(new QLabel(text, parent), name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QCheckBox* Check(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* box = Named(new QCheckBox(text, parent), name);
    box->move(x, y);
    box->adjustSize();
    return box;
}

// Height is fixed at 25 here; OK and Cancel are raised to 28 afterwards. An empty hint leaves the
// button without a tool tip.
QPushButton* Button(QWidget* parent, const QString& name, const QString& text, int x, int y,
                    int w = 90, const QString& hint = {})
{
    auto* button = Named(new QPushButton(text, parent), name);
    button->setGeometry(x, y, w, 25);
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

TRadioGroup* Group(QWidget* parent, const QString& name, const QString& caption,
                   const QStringList& items, int x, int y, int w, int h)
{
    auto* group = Named(new TRadioGroup(caption, parent), name);
    group->SetItems(items);
    group->setGeometry(x, y, w, h);
    return group;
}

TColourPanel* ColourPanel(QWidget* parent, const QString& name, int x, int y, int w = 40,
                          int h = 20)
{
    auto* panel = Named(new TColourPanel(parent), name);
    panel->setGeometry(x, y, w, h);
    return panel;
}

TStylePanel* StylePanel(QWidget* parent, const QString& name, const QString& image, int x, int y,
                        int w = 60, int h = 24)
{
    auto* panel = Named(new TStylePanel(parent, image), name);
    panel->Place(x, y, w, h);
    return panel;
}

// The range also limits the starting value: a new spin box holds 0, which a minimum of 1 lifts to
// 1.
QSpinBox* Spin(QWidget* parent, const QString& name, int x, int y, int w, int min, int max)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setGeometry(x, y, w, 22);
    spin->setRange(min, max);
    return spin;
}

// The page is created without a parent; addTab hands it to the tab widget, which then owns it.
// Tabs appear in the order of these calls.
QWidget* Page(QTabWidget* tabs, const QString& name, const QString& caption)
{
    auto* page = Named(new QWidget, name);
    tabs->addTab(page, caption);
    return page;
}

// One layer row from its table entry.
TLayerRow LayerRow(QWidget* parent, const TLayerRowDef& def, int y, int xColour, int xStyle,
                   int xDisplay)
{
    // Null names in the table mean the row lacks that part, and the matching member keeps its
    // initial value. A caller may therefore pass 0 as the column of a part its rows don't have.
    TLayerRow row;
    // A caption alone is enough for a label, which then has an empty name and can't be found by
    // name later.
    if (def.LabelName != nullptr || def.Caption != nullptr)
        row.Label = Label(parent, def.LabelName ? def.LabelName : "", def.Caption ? def.Caption : "",
                          8, y + 3);
    // A colour panel takes precedence over the text; SeePalette counts only when the row names no
    // colour panel.
    if (def.ColourName != nullptr)
        row.Colour = ColourPanel(parent, def.ColourName, xColour, y);
    else if (def.SeePalette)
        Label(parent, "", "See Palette", xColour, y + 3);
    // The offsets centre the parts on the row: a style panel 24 high placed at y - 2 reaches 2
    // pixels past the 20-high colour panel above and below.
    if (def.StyleName != nullptr)
        row.Style = StylePanel(parent, def.StyleName, def.ImageName, xStyle, y - 2);
    if (def.DisplayName != nullptr)
        row.Display = Check(parent, def.DisplayName, "", xDisplay, y + 1);
    return row;
}

} // namespace

void TSelectFrm::BuildPages()
{
    // The tab pages must exist before the Build calls below, because each of those takes its page
    // pointer as the parent of its controls.
    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    PageControl1->setGeometry(16, 16, 561, 434);
    // Eight tabs in one row: the page control is made as wide as its tab bar.
    tsDataSource = Page(PageControl1, "tsDataSource", "Data Source");
    tsArea = Page(PageControl1, "tsArea", "Area");
    tsPalette = Page(PageControl1, "tsPalette", "Palette");
    tsBathy = Page(PageControl1, "tsBathy", "Contours");
    tsChart = Page(PageControl1, "tsChart", "Chart View");
    tsSupplementaryData = Page(PageControl1, "tsSupplementaryData", "Supplementary Data");
    tsGraticule = Page(PageControl1, "tsGraticule", "Graticule");
    tsIce = Page(PageControl1, "tsIce", "SCAR Ice");

    // Controls are created page by page in reading order, which also gives the default order of
    // the Tab key.
    BuildDataSourcePage();
    BuildAreaPage();
    BuildPalettePage();
    BuildContoursPage();
    BuildChartViewPage();
    BuildSupplementaryPage();
    BuildGraticulePage();
    BuildIcePage();

    OKBtn = Button(this, "OKBtn", "&Ok", 16, 466, 80);
    OKBtn->setFixedHeight(28);
    // As the default button, OK answers the Enter key in the dialog.
    OKBtn->setDefault(true);
    CancelBtn = Button(this, "CancelBtn", "&Cancel", 112, 466, 80);
    CancelBtn->setFixedHeight(28);
    // A click on Cancel leaves the focus where it is: a field with a refused number
    // is not left (no message, the focus not pulled back), and the dialog ends.
    CancelBtn->setFocusPolicy(Qt::TabFocus);
    // The box is ticked and hidden, but it is still read: the sample drawing and the style panel
    // colours ask it whether to use the chart's colours. Removing it would break those routines.
    cbUseColours = Check(this, "cbUseColours", "Display using the Background Colour and Style", 224, 470);
    cbUseColours->setChecked(true);
    cbUseColours->hide();
}

void TSelectFrm::BuildDataSourcePage()
{
    // The item order is part of the contract with the handlers: rgSeriesClick takes index 0 as
    // TORVA, and rgSourceClick takes index 1 as IHO DCDB.
    QWidget* p = tsDataSource;
    rgSeries = Group(p, "rgSeries", " Chart Series ", {"TORVA", "IBCM"}, 16, 16, 200, 64);
    rgSeries->setToolTip("TORVA charts cover the World; IBCM charts cover the Mediterranean Sea");
    rgGrids = Group(p, "rgGrids", " Grid Files ", {}, 16, 92, 200, 36);
    // Starts with the IBCM choices as a first filling; FillCoastlineOptions replaces both items
    // and caption once the chart's series is known.
    QStringList coast;
    for (const char* item : CoastlineItems(false))
        coast << item;
    rgCoast = Group(p, "rgCoast", CoastlineCaption(false), coast, 228, 16, 312, 230);
    rgSource = Group(p, "rgSource", " Trackline Source ", {"TORVA", "IHO DCDB"}, 228, 260, 312, 64);
}

void TSelectFrm::BuildAreaPage()
{
    QWidget* p = tsArea;
    Label(p, "lblChartNumber", "Chart Name", 16, 20);
    cbChartNumber = Named(new QComboBox(p), "cbChartNumber");
    cbChartNumber->setGeometry(110, 16, 200, 24);
    cbChartNumber->setMaxVisibleItems(25);
    rgSelect = Group(p, "rgSelect", " Select from the Map ", {"Use Chart Outlines", "Use Zoom"}, 16, 48,
                     200, 64);
    // The second item, Use Zoom, is the starting choice.
    rgSelect->SetItemIndex(1);
    btnSelect = Button(p, "btnSelect", "Select Area", 236, 68);

    gbArea = Named(new QGroupBox(" Exact Area ", p), "gbArea");
    gbArea->setGeometry(16, 120, 523, 170);
    // Keeps its name because LayOutAreaRows looks this label up by it to line it up with the
    // columns.
    Label(gbArea, "lblFormat", "Display Format :", 60, 24);
    DPanel1 = Named(new TCaptionPanel("Degrees", gbArea), "DPanel1");
    DPanel1->setGeometry(170, 20, 50, 22);
    MPanel1 = Named(new TCaptionPanel("Minutes", gbArea), "MPanel1");
    MPanel1->setGeometry(230, 20, 44, 22);
    SPanel1 = Named(new TCaptionPanel("Seconds", gbArea), "SPanel1");
    SPanel1->setGeometry(284, 20, 44, 22);
    ClearBtn = Button(gbArea, "ClearBtn", "Clear", 410, 70, 80);

    for (int r = 0; r < 4; ++r) {
        // The key letter is the prefix of the row's widget names: a key of "N" would give "NDeg1",
        // "NMin1", "NSec1" and "NEdit1".
        const TAreaRowDef& def = AreaRowDefs()[size_t(r)];
        const QString key = QString(QChar::fromLatin1(def.Key));
        // Rows are 28 apart, so the four of them start at 50, 78, 106 and 134.
        const int y = 50 + 28 * r;
        TAreaRow& row = AreaRows[size_t(r)];
        row.Label = Label(gbArea, def.LabelName, def.Caption, 8, y + 3);
        // The first two rows are latitudes and stop at 90 degrees; the other two are longitudes
        // and go up to 360. Minutes and seconds stop at 59, so a full unit has to be entered in
        // the next larger field.
        row.Deg = Spin(gbArea, key + "Deg1", 170, y, 50, 0, r < 2 ? 90 : 360);
        row.Min = Spin(gbArea, key + "Min1", 230, y, 44, 0, 59);
        row.Sec = Spin(gbArea, key + "Sec1", 284, y, 44, 0, 59);
        // The decimal edit lies over the three spin boxes: 170 + 158 = 328, the right edge of the
        // seconds box at 284 + 44. It starts hidden, so the row opens in the three-field form.
        row.Edit = Named(new QLineEdit(gbArea), key + "Edit1");
        row.Edit->setGeometry(170, y, 158, 22);
        row.Edit->hide();
        row.Hemi = Named(new QLineEdit(def.Letter, gbArea), key + "Hemi1");
        row.Hemi->setGeometry(338, y, 22, 22);
        row.Hemi->setMaxLength(1);
        // The tag counts rows from 1, while AreaRows counts from 0. The row's spin button carries
        // the same tag.
        row.Hemi->setProperty("Tag", r + 1);
        row.SpinButton = Named(new QToolButton(gbArea), key + "SpinButton1");
        row.SpinButton->setGeometry(362, y, 16, 22);
        row.SpinButton->setArrowType(Qt::UpArrow);
        row.SpinButton->setProperty("Tag", r + 1);
    }

    gbProjection = Named(new QGroupBox(" Projection ", p), "gbProjection");
    gbProjection->setGeometry(16, 298, 523, 100);
    // The order fixes the index in ProjectionButtons, so code that uses those indexes depends on
    // it.
    const char* projections[5][2] = {{"rbEquiDistant", "Equidistant Cylindrical"},
                                     {"rbMercator", "Mercator"},
                                     {"rbPolar", "Polar"},
                                     {"rbLambert", "Lambert Cylindrical Equal-Area"},
                                     {"rbMiller", "Miller"}};
    for (int i = 0; i < 5; ++i) {
        auto* button = Named(new QRadioButton(projections[i][1], gbProjection), projections[i][0]);
        // The first three go in the left column and the rest in the right: index 2 lands at (12,
        // 68), index 3 at (220, 20) and index 4 at (220, 44). That leaves the right column free at
        // 72 for the Central Meridian label.
        button->move(i < 3 ? 12 : 220, 20 + 24 * (i < 3 ? i : i - 3));
        button->adjustSize();
        ProjectionButtons[size_t(i)] = button;
    }
    Label(gbProjection, "lblCenLon", "Central Meridian", 220, 72);
    // Any whole number may be typed; leaving the field wraps it into the range.
    seCentre = Named(new TSpinEdit(gbProjection, 0, 360, 0), "seCentre");
    seCentre->SetTakes("Central Meridian", true);
    seCentre->setGeometry(340, 68, 64, 22);
}

// The exact-area rows from the font: the label column as wide as its longest label;
// each format column wide enough for its spins and for every caption its panel can
// show (a decimal caption spans the columns its panel covers, 10 pixels apart).
void TSelectFrm::LayOutAreaRows()
{
    // Subtracting the present caption's width from the size hint leaves the frame and margins, to
    // which the other text and 4 spare pixels are added. With a hint of 60, a present caption of
    // 50 and a text of 90 the result is 104. The panel's caption is not changed for the
    // measurement.
    const auto captionWidth = [](TCaptionPanel* panel, const QString& text) {
        const QFontMetrics metrics(panel->font());
        return panel->sizeHint().width() - metrics.horizontalAdvance(panel->Caption()) +
               metrics.horizontalAdvance(text) + 4;
    };
    // Takes a pointer to a row member, so one helper measures the degree, minute or second boxes
    // of all four rows and returns the widest.
    const auto spinWidth = [this](QSpinBox* TAreaRow::*spin) {
        int width = 0;
        for (const TAreaRow& row : AreaRows)
            width = std::max(width, (row.*spin)->sizeHint().width());
        return width;
    };
    constexpr int gap = 10;
    // The widths must be found from right to left. The seconds column comes first because it has
    // to hold its decimal caption alone.
    const int s = std::max({spinWidth(&TAreaRow::Sec), captionWidth(SPanel1, "Seconds"),
                            captionWidth(SPanel1, "Decimal Seconds")});
    // The decimal minutes caption also covers the gap and the seconds column, so it widens this
    // column just by what is still lacking. If it needs 110 and s is 50, then 110 - 10 - 50 = 50
    // remain. A negative remainder loses to the other two widths.
    const int m = std::max({spinWidth(&TAreaRow::Min), captionWidth(MPanel1, "Minutes"),
                            captionWidth(MPanel1, "Decimal Minutes") - gap - s});
    // The same reasoning with two gaps and both columns to the right, which is why m and s have to
    // be final here.
    const int d = std::max({spinWidth(&TAreaRow::Deg), captionWidth(DPanel1, "Degrees"),
                            captionWidth(DPanel1, "Decimal Degrees") - 2 * gap - m - s});

    auto* format = gbArea->findChild<QLabel*>("lblFormat");
    format->adjustSize();
    // The columns start to the right of the longest label, whether that is the format label or one
    // of the row labels.
    int left = format->x() + format->width() + gap;
    for (TAreaRow& row : AreaRows) {
        row.Label->adjustSize();
        left = std::max(left, row.Label->x() + row.Label->width() + gap);
    }
    // The start never moves left of the panel's present place, so short labels keep the columns
    // where BuildAreaPage put them.
    left = std::max(left, DPanel1->x());
    // Sets the label's right edge one gap before the first column.
    format->move(left - gap - format->width(), format->y());

    // With left = 170, d = 50 and m = 44 the columns start at 170, 230 and 284, the places given
    // in BuildAreaPage. Wider fonts push the later columns to the right.
    const int x[3] = {left, left + d + gap, left + d + gap + m + gap};
    const int w[3] = {d, m, s};
    TCaptionPanel* panels[3] = {DPanel1, MPanel1, SPanel1};
    for (int c = 0; c < 3; ++c) {
        panels[c]->setFixedWidth(w[c]);
        panels[c]->move(x[c], panels[c]->y());
    }
    // One hemisphere column serves all rows, so it follows the widest seconds column: 284 + 44 +
    // 10 = 338 with the sizes above.
    const int hemi = x[2] + s + gap;
    for (TAreaRow& row : AreaRows) {
        QSpinBox* spins[3] = {row.Deg, row.Min, row.Sec};
        for (int c = 0; c < 3; ++c)
            spins[c]->setGeometry(x[c], spins[c]->y(), w[c], spins[c]->height());
        // The decimal edit spans from the first column to the end of the third, gaps included: 284
        // + 44 - 170 = 158 with the original sizes.
        row.Edit->setGeometry(x[0], row.Edit->y(), x[2] + s - x[0], row.Edit->height());
        row.Hemi->move(hemi, row.Hemi->y());
        row.SpinButton->move(hemi + row.Hemi->width() + 2, row.SpinButton->y());
    }
    // All four spin buttons share one x, so the first row's right edge serves for all of them.
    const int right = AreaRows[0].SpinButton->x() + AreaRows[0].SpinButton->width();
    ClearBtn->resize(std::max(ClearBtn->width(), ClearBtn->sizeHint().width()), ClearBtn->height());
    // Moves to the right if the rows have grown and otherwise stays. A right edge of 378 gives 378
    // + 20 + 12 = 410, the button's starting place, so the distance to the rows is kept.
    ClearBtn->move(std::max(ClearBtn->x(), right + 2 * gap + 12), ClearBtn->y());
}

void TSelectFrm::BuildPalettePage()
{
    QWidget* p = tsPalette;
    // The item index is stored as the chart's ColourScheme, and the palette page tests for 3 and
    // 4, so the order must stay. The doubled ampersand shows as a single one; a lone one would
    // mark a shortcut key.
    rgColour = Group(p, "rgColour", " Colour Scheme ",
                     {"Red", "Green", "Blue", "Rainbow", "Light Rainbow", "Black && White"}, 16, 16,
                     180, 150);
    btnReverse = Button(p, "btnReverse", "Reverse", 16, 174);
    rgDepthRange = Group(p, "rgDepthRange", " Colour Depth Range ",
                         {"Use Global Range", "Use Basemap Range"}, 16, 208, 180, 64);
    rgDepthRange->setToolTip("Global range is the full depth range of the World; Basemap range uses "
                             "the depth range for the current area. ");
    auto* gradation = Named(new QGroupBox(" Palette Gradation Style ", p), "GroupBox1");
    gradation->setGeometry(16, 282, 180, 84);
    // Both buttons share the group box as parent, which makes them exclude each other without
    // further code.
    rbDiscrete = Named(new QRadioButton("Discrete", gradation), "rbDiscrete");
    rbDiscrete->move(8, 22);
    rbDiscrete->adjustSize();
    rbContinuous = Named(new QRadioButton("Continuous ", gradation), "rbContinuous");
    rbContinuous->move(8, 50);
    rbContinuous->adjustSize();
    // The minimum of 1 rules out a band of zero metres, and the maximum fits the 16-bit field that
    // seDiscreteExit stores it in.
    seDiscrete = Spin(gradation, "seDiscrete", 110, 20, 62, 1, 5000);
    seDiscrete->setValue(10);
    // The limits are read from the spin box when asked for, so a later change of its range is
    // followed without touching this call.
    new TWholeNumberKeys(*seDiscrete, [this] {
        return TWholeNumberField{"Discrete band (Metres)", seDiscrete->minimum(), seDiscrete->maximum()};
    });
    Label(gradation, "lblMetres", "(Metres)", 118, 52);

    imgGlobal = Named(new TImage(p), "imgGlobal");
    imgGlobal->setGeometry(216, 24, 150, 360);
    // The picture gets the same size as the widget before anything draws on it. The local palette
    // picture is filled and painted directly, so it needs its pixels beforehand.
    imgGlobal->SetPictureSize(150, 360);
    imgLocal = Named(new TImage(p), "imgLocal");
    imgLocal->setGeometry(384, 24, 150, 360);
    imgLocal->SetPictureSize(150, 360);
    lblGlobal = Label(p, "lblGlobal", "Global Range Palette", 216, 6);
    lblLocal = Label(p, "lblLocal", "Local Range Palette", 384, 6);
    // The images end at 24 + 360 = 384, so these captions sit 2 pixels below them.
    lblGlobalDepths = Label(p, "lblGlobalDepths", "Depths in Metres", 216, 386);
    lblLocalDepths = Label(p, "lblLocalDepths", "Depths in Metres", 384, 386);
}

void TSelectFrm::BuildContoursPage()
{
    QWidget* p = tsBathy;
    Label(p, "lblBathy", "Select the Bathymetry (Depths in Metres) :", 16, 12);
    auto* panel = Named(new QFrame(p), "pDepth");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // The height of 300 is provisional: FillDepthList sets it from the number of depths. The width
    // of 521 stays and decides the width of the nine columns.
    panel->setGeometry(16, 32, 521, 300);
    pDepth = panel;
    lbDepth = Named(new QListWidget(panel), "lbDepth");
    // A plain click switches one depth on or off without clearing the others, so no modifier key
    // is needed to pick several.
    lbDepth->setSelectionMode(QAbstractItemView::MultiSelection);
    // Depths run down a column and then wrap into the next one, and the columns are laid out again
    // when the list is resized.
    lbDepth->setFlow(QListView::TopToBottom);
    lbDepth->setWrapping(true);
    lbDepth->setResizeMode(QListView::Adjust);
    lbDepth->setUniformItemSizes(true);
    lbDepth->setFrameShape(QFrame::NoFrame);
    // No scroll bars are needed because the panel is sized to show the whole list; a bar would
    // also take width from the nine columns.
    lbDepth->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbDepth->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont courier("Courier New", 9);
    // If Courier New is missing, the hint asks for another typewriter face. Fixed-width digits
    // keep the padded numbers from DepthItemText in line.
    courier.setStyleHint(QFont::TypeWriter);
    lbDepth->setFont(courier);
    ShowFocusOnSelectedItems(*lbDepth);
    btnSelectAll = Button(p, "btnSelectAll", "&Select All", 16, 348, 90, "Select all the depths");
    btnInvert = Button(p, "btnInvert", "&Invert", 130, 348, 90, "Invert the current depth selection");
    btn500s = Button(p, "btn500s", "&500's", 240, 348, 90, "Select all the 500m depths");
}

void TSelectFrm::BuildChartViewPage()
{
    auto* panel = Named(new QFrame(tsChart), "pChart");
    panel->setFrameShape(QFrame::Panel);
    panel->setGeometry(16, 12, 521, 270);
    Label(panel, "lblColourHead", "Colour", 224, 6);
    Label(panel, "lblDisplayHead", "Display", 300, 6);
    int y = 30;
    for (const TLayerRowDef& def : ChartViewRows()) {
        // No style column is placed on this page, hence the 0 for its position.
        LayerRow(panel, def, y, 224, 0, 310);
        y += 26;
    }
    // Follows the last table row, so adding a layer to the table moves it down without a change
    // here.
    QLabel* profile = Label(panel, "lblProfile", "Profile Options - ", 8, y + 3);
    // The boxes are chained by their real widths, 16 pixels apart, which relies on Label and Check
    // having fitted the widgets to their text.
    int x = profile->x() + profile->width();
    for (const auto& [name, caption] : {std::pair{"cbSeaLevel", "Sea Level"},
                                        std::pair{"cbWayPoints", "Waypoints"},
                                        std::pair{"cbDistance", "Distance"}}) {
        QCheckBox* box = Check(panel, name, caption, x, y + 1);
        x += box->width() + 16;
    }
    // The background panel is created by the table loop above, so it can be fetched only after it.
    // The sample drawing uses this pointer without a test, so the table must keep a row with that
    // name.
    pBKColour = panel->findChild<TColourPanel*>("pBKColour");
    // The item index is stored directly as the chart's DepthStyle, so the order of the styles
    // matters.
    rgStyle = Group(tsChart, "rgStyle", " Contour Line Style ", {"Cyclic", "Solid", "Dash", "Dot"}, 16,
                    290, 200, 104);
}

void TSelectFrm::BuildSupplementaryPage()
{
    PageControl2 = Named(new QTabWidget(tsSupplementaryData), "PageControl2");
    PageControl2->setGeometry(6, 6, 543, 394);

    QWidget* general = Page(PageControl2, "tsSupGeneral", "General");
    auto* panel8 = Named(new QFrame(general), "Panel8");
    panel8->setFrameShape(QFrame::Panel);
    panel8->setGeometry(8, 8, 521, 240);
    Label(panel8, "lblGenColour", "Colour", 224, 6);
    Label(panel8, "lblGenStyle", "Style", 290, 6);
    Label(panel8, "lblGenDisplay", "Display", 380, 6);
    int y = 30;
    for (const TLayerRowDef& def : SupplementaryRows()) {
        // The three columns line up with the headings above. Rows are 28 apart, which leaves 4
        // pixels between style panels 24 high.
        LayerRow(panel8, def, y, 224, 284, 390);
        y += 28;
    }

    QWidget* types = Page(PageControl2, "tsSupUFNTypes", "Undersea Features");
    auto* box = Named(new QGroupBox(" Display the following Undersea Feature Types ", types), "gbFeatureTypes");
    box->setGeometry(8, 8, 521, 318);
    for (int k = 0; k < 48; ++k) {
        // The 48 boxes fill columns of 17, 17 and 14. Index 33 is the last of the second column,
        // at row 16; index 34 starts the third at (350, 20). The lowest row lies at 20 + 17 * 16 =
        // 292, inside the box's height of 318.
        const int column = k < 17 ? 0 : k < 34 ? 1 : 2;
        const int row = k - (column == 0 ? 0 : column == 1 ? 17 : 34);
        FeatureTypeBoxes[size_t(k)] = Check(box, FeatureTypeBoxDefs()[size_t(k)].Name,
                                            FeatureTypeBoxDefs()[size_t(k)].Caption, 10 + 170 * column,
                                            20 + 17 * row);
    }
    Button(types, "btnAllFeatures", "&Select All", 8, 334, 90, "Select all the undersea feature types");
    Button(types, "btnInvertFeatures", "&Invert", 110, 334, 90, "Invert the current depth selection");

    QWidget* user = Page(PageControl2, "tsSupUserData", "User Data");
    pUserData = Named(new QFrame(user), "pUserData");
    static_cast<QFrame*>(pUserData)->setFrameShape(QFrame::Panel);
    pUserData->setGeometry(8, 8, 521, 320);
    lblUserColour = Label(pUserData, "lblUserColour", "Colour", 220, 6);
    lblUserStyle = Label(pUserData, "lblUserStyle", "Style", 284, 6);
    lblUserDisplay = Label(pUserData, "lblUserDisplay", "Display", 370, 6);
    lblUserDelete = Label(pUserData, "lblUserDelete", "Remove", 440, 6);
    // These three headings start hidden together with the slot rows, while the Colour heading is
    // not hidden here.
    for (QLabel* head : {lblUserStyle, lblUserDisplay, lblUserDelete})
        head->hide();
    // Slot numbers start at 1 and become part of the widget names. ConnectHandlers looks up
    // "cbUser" boxes up to UserDataLayerCount and uses what it finds, so that count must not
    // exceed the ten made here.
    for (int n = 1; n <= 10; ++n) {
        const QString k = QString::number(n);
        // The first row lies at 28 and the tenth at 280, inside the panel's height of 320.
        const int ry = 28 + 28 * (n - 1);
        QWidget* row[] = {Label(pUserData, "lblUser" + k, "", 8, ry + 3),
                          ColourPanel(pUserData, "pUser" + k, 220, ry + 2),
                          StylePanel(pUserData, "psUser" + k, "imgUser" + k, 284, ry),
                          Check(pUserData, "cbUser" + k, "", 380, ry + 3),
                          Check(pUserData, "cbDelete" + k, "", 450, ry + 3)};
        // The label is still empty and would have been fitted to no text; the fixed width gives
        // room for a name set later without reaching the colour column at 220.
        static_cast<QLabel*>(row[0])->setFixedWidth(200);
        for (QWidget* w : row)
            w->hide();
    }
}

void TSelectFrm::BuildGraticulePage()
{
    QWidget* p = tsGraticule;
    // The handler maps these items to stored codes through its own table, so a change of order
    // here needs the same change there.
    rgGraticuleFormat = Group(p, "rgGraticuleFormat", " Format ",
                              {"Decimal Degrees", "Degrees - Decimal Minutes", "Degrees - Minutes - Seconds"},
                              16, 16, 250, 92);
    // The index itself is stored as GraticuleScale, with Auto as 0, so a new spacing put in the
    // middle would change the meaning of the ones after it.
    rgGridSpacing = Group(p, "rgGridSpacing", " Spacing ",
                          {"Auto", "Fractional", "1 Degree", "2 Degrees", "5 Degrees", "10 Degrees",
                           "20 Degrees"},
                          284, 16, 250, 180);
    rgDisplayRange = Group(p, "rgDisplayRange", " Display ",
                           {"0 ... 360 degrees range", "180 .. 0 .. 180 degrees range"}, 16, 120, 250, 64);
    auto* grid = Named(new QGroupBox(" Grid ", p), "GroupBox3");
    grid->setGeometry(16, 210, 521, 80);
    Label(grid, "lblGridColour", "Colour", 150, 18);
    Label(grid, "lblGridStyle", "Style", 230, 18);
    Label(grid, "lblGridDisplay", "Display", 330, 18);
    // A row made on the spot lets the graticule share LayerRow with the table pages. The name
    // "cbGridDisplay" has to stay, because ConnectHandlers finds the box by it.
    const TLayerRowDef graticule{nullptr, "Graticule", "pGridLineCol", "pGridLineStyle", "imgGridStyle",
                                 "cbGridDisplay", false};
    LayerRow(grid, graticule, 42, 150, 224, 340);
    // The font button is created but stays hidden.
    Button(grid, "btnGridFont", "Font", 420, 40, 70)->hide();
}

void TSelectFrm::BuildIcePage()
{
    rgIce = Group(tsIce, "rgIce", " Display Ice As ", {"Separate Ice Features", "Grouped Ice Features"}, 16,
                  8, 300, 60);
    gbIce = Named(new QGroupBox(" Ice Feature Codes ", tsIce), "gbIce");
    // This height is the starting value; rgIceClick sets the real one from the first row's
    // position and height.
    gbIce->setGeometry(16, 74, 521, 320);
    Label(gbIce, "lblIceColour", "Colour", 260, 14);
    Label(gbIce, "lblIceStyle", "Line Style", 318, 14);
    Label(gbIce, "lblIceDisplay", "Display", 400, 14);
    for (int k = 1; k <= 15; ++k) {
        const TIceRowDef def = IceRowDef(k);
        // Group rows lie over the first two code rows.
        const int slot = k <= 13 ? k : k - 13;
        // A row's pitch is its height plus one pixel. The box height in rgIceClick is computed
        // with the same pitch, so the two must change together.
        const int y = kIceRowTop + (slot - 1) * (kIceRowHeight + 1);
        TLayerRow& row = IceRows[size_t(k)];
        row.Label = Label(gbIce, def.Label, "", 8, y + 2);
        // The text comes later from FillDepthList, so the width is fixed now. It ends at 8 + 240 =
        // 248, short of the colour column at 260.
        row.Label->setFixedWidth(240);
        // Colour and style panels take the row height instead of their defaults, because these
        // rows are packed closer than those of the other pages.
        row.Colour = ColourPanel(gbIce, def.Colour, 260, y, 40, kIceRowHeight);
        row.Style = StylePanel(gbIce, def.Style, def.Image, 318, y, 60, kIceRowHeight);
        row.Display = Check(gbIce, def.Display, "", 410, y + 1);
    }
}

} // namespace torva
