// The export dialog (filling from the settings store, OK, Cancel, its rules) and the
// main window's export commands running the grid export.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>

#include "MainWithMap.h"
#include "app/DialogControls.h"
#include "app/MainForm.h"
#include "app/frmExport.h"
#include "core/uChart.h"
#include "core/uExportSettings.h"
#include "core/uFileUtils.h"
#include "core/uRegistry.h"
#include "data/uVector.h"
#include "data/uVirtualGrid.h"
#include "mapview/uMsg.h"
#include "platform/CommonDialogs.h"
#include "platform/MenuItems.h"
#include "support/ChartWorld.h"
#include "support/MessageRecorder.h"

namespace torva {
namespace {

// A settings store and menu state; the dialog of one run, freed as the program
// frees it.
struct ExportFrmWorld : test::ChartWorld {
    ExportFrmWorld() : ChartWorld(-10, 50, 0, 60) {}
    // A failed ASSERT leaves a test early, so the destructor repeats the clean-up. After an
    // explicit Free it finds ExportObj null and deletes nothing.
    ~ExportFrmWorld() override { Free(); }
    // The menu checks are set before the form is built, because they decide which panels it shows:
    // Open(true, false) gives a form with pGrid hidden. The form is created without a parent and
    // held only through the QPointer, so it must be closed by OK, Cancel or reject to be freed.
    TExportFrm& Open(bool vector, bool grid)
    {
        Menu.SetChecked("ExportVector", vector);
        Menu.SetChecked("ExportGrid", grid);
        form = new TExportFrm;
        return *form;
    }
    // Reads the settings afresh from the store, so a test sees what the dialog wrote there and not
    // what ExportObj holds in memory.
    tExport Stored() const
    {
        tExport read;
        RegObj->ReadExport(read);
        return read;
    }
    void Free()
    {
        // No event loop runs in these tests, so a form that asked for deletion on close stays
        // alive until its DeferredDelete event is delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete ExportObj;
        ExportObj = nullptr;
    }
    // Becomes null by itself when the form is destroyed, which lets a test check that the dialog
    // freed itself.
    QPointer<TExportFrm> form;
    test::MessageRecorder rec;
};

tExport SampleSettings()
{
    tExport s;
    s.VectorFormat = 1;
    s.Ordered = true;
    s.Contiguous = true;
    s.Closed = true;
    // File names are stored without an extension; the dialog adds the one of the chosen format, so
    // with VectorFormat 1 this shows as "/data/map.dxf".
    s.VectorFileName = "/data/map";
    s.GridFormat = GridFormatESRI;
    s.GridFileName = "/data/grid";
    s.DMSFormat = 2;
    s.LongitudeRange = 1;
    s.LatitudeRange = 0;
    s.DegreeDecimals = 7;
    s.MinuteDecimals = 3;
    s.SecondDecimals = 1;
    return s;
}

TEST(ExportFrm, FillsFromTheStoreAndCancelKeepsItsControlsOut)
{
    ExportFrmWorld world;
    // Must come before Open, since the form takes its values from the store while it is being
    // built.
    RegObj->WriteExport(SampleSettings());
    TExportFrm& f = world.Open(true, true);
    ASSERT_NE(ExportObj, nullptr);
    EXPECT_EQ(f.windowTitle(), "TORVA Digital Atlas : Export Data Dialog");
    EXPECT_EQ(f.rgVectorFormat->ItemIndex(), 1);
    EXPECT_FALSE(f.cbClosed->isHidden());
    EXPECT_TRUE(f.cbClosed->isChecked());
    EXPECT_TRUE(f.cbOrdered->isChecked());
    EXPECT_TRUE(f.cbContiguous->isEnabled() && f.cbContiguous->isChecked());
    EXPECT_EQ(f.editVFile->text(), "/data/map.dxf");
    // Code 5: the ESRI item, the file-format group hidden.
    EXPECT_EQ(f.rgGridFormat->ItemIndex(), 2);
    EXPECT_TRUE(f.gbFileFormat->isHidden());
    EXPECT_TRUE(f.pLonLat->isHidden());
    EXPECT_TRUE(f.rbRow->isChecked());
    EXPECT_EQ(f.rgDataFormat->ItemIndex(), 1);
    EXPECT_EQ(f.editGFile->text(), "/data/grid.asc");
    EXPECT_EQ(f.rgDMSFormat->ItemIndex(), 2);
    EXPECT_EQ(f.rgLongitude->ItemIndex(), 1);
    EXPECT_EQ(f.rgLatitude->ItemIndex(), 0);
    EXPECT_EQ(f.seDegrees->value(), 7);
    EXPECT_EQ(f.seMinutes->value(), 3);
    EXPECT_EQ(f.seSeconds->value(), 1);

    // Three edits that differ from the stored values; if Cancel let any of them through, the
    // matching check on the store below would fail.
    f.editVFile->setText("/other/x.asc");
    f.cbOrdered->click();
    f.rgGridFormat->SetItemIndex(3);
    f.btnCancel->click();
    const tExport stored = world.Stored();
    EXPECT_EQ(stored.VectorFileName, "/data/map");
    EXPECT_TRUE(stored.Ordered);
    EXPECT_EQ(stored.GridFormat, GridFormatESRI);
    world.Free();
    EXPECT_TRUE(world.form.isNull()) << "the dialog frees itself on close";
}

// Nothing is written to the store first, so the dialog has to make up a vector name from the
// personal folder. The store receives it without the ".asc" that the edit field shows.
TEST(ExportFrm, FirstRunStoresTheDefaultNameEvenOnCancel)
{
    ExportFrmWorld world;
    std::string documents;
    GetSpecialFolderPath(CSIDL_PERSONAL, documents);
    const std::string name = (std::filesystem::path(documents) / "Default").string();
    TExportFrm& f = world.Open(true, false);
    EXPECT_TRUE(f.pGrid->isHidden());
    EXPECT_EQ(f.editVFile->text().toStdString(), name + ".asc");
    f.reject();
    EXPECT_EQ(world.Stored().VectorFileName, name);
}

TEST(ExportFrm, OkCopiesTheControls)
{
    ExportFrmWorld world;
    TExportFrm& f = world.Open(true, true);
    // The vector format rule swaps known extensions and appends to others.
    f.editVFile->setText("/d/map.txt");
    f.rgVectorFormat->SetItemIndex(2);
    // ".txt" is not one of the known extensions, so it stays as part of the name and ".shp" is
    // added after it.
    EXPECT_EQ(f.editVFile->text(), "/d/map.txt.shp");
    f.editVFile->setText("/d/map.SHP");
    f.rgVectorFormat->SetItemIndex(1);
    // ".SHP" is recognised in upper case too, and is replaced rather than kept.
    EXPECT_EQ(f.editVFile->text(), "/d/map.dxf");
    EXPECT_FALSE(f.cbClosed->isHidden());
    // Unchecking Ordered clears and disables Contiguous; checking Contiguous checks Ordered.
    f.cbOrdered->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand. The click() calls below
    // run it themselves.
    f.cbOrderedClick();
    f.cbContiguous->click();
    f.cbOrdered->click();
    EXPECT_FALSE(f.cbContiguous->isChecked());
    EXPECT_FALSE(f.cbContiguous->isEnabled());
    // Ordered has to be checked again first: Contiguous is disabled at this point, and click()
    // does nothing on a disabled button.
    f.cbOrdered->click();
    f.cbContiguous->click();
    EXPECT_TRUE(f.cbOrdered->isChecked());
    f.cbClosed->setChecked(true);

    f.editGFile->clear();
    f.rgGridFormat->SetItemIndex(1);
    // With an empty name the format rule leaves the bare extension in the field.
    EXPECT_EQ(f.editGFile->text(), ".asc");
    EXPECT_FALSE(f.gbFileFormat->isHidden());
    f.rbRow->click();
    EXPECT_TRUE(f.rgDataFormat->isEnabled());
    f.rgDataFormat->SetItemIndex(2);
    f.seSeconds->setValue(5);
    f.rgLatitude->SetItemIndex(1);
    f.btnOK->click();

    const tExport s = world.Stored();
    EXPECT_EQ(s.VectorFileName, "/d/map");
    EXPECT_EQ(s.VectorFormat, 1);
    EXPECT_TRUE(s.Ordered);
    EXPECT_TRUE(s.Contiguous);
    EXPECT_TRUE(s.Closed);
    EXPECT_EQ(s.GridFileName, ".asc") << "an extension goes only from a longer name";
    EXPECT_EQ(s.GridFormat, GridFormatFixedRows);
    EXPECT_EQ(s.SecondDecimals, 5);
    EXPECT_EQ(s.LatitudeRange, 1);
    // OK leaves ExportObj alive for whoever runs the export; here the world's destructor frees it.
    EXPECT_EQ(ExportObj->GridSpacing, 1);
}

TEST(ExportFrm, BrowseRunsTheSaveDialogForEachShownPanel)
{
    // Stands in for the save dialog: it records title, filter and proposed name, then accepts with
    // ".new" added, so the test can tell a returned name from the one passed in.
    struct Scripted : QtCommonDialogs {
        bool RunSave(TFileDialog& d) override
        {
            Seen.push_back(d.Title + "|" + d.Filter + "|" + d.FileName);
            d.FileName += ".new";
            return true;
        }
        std::vector<std::string> Seen;
    } dialogs;
    ICommonDialogs* previous = InstallCommonDialogs(&dialogs);
    ExportFrmWorld world;
    TExportFrm& f = world.Open(true, true);
    f.editVFile->setText("v.shp");
    f.rgVectorFormat->SetItemIndex(2);
    f.editGFile->setText("g.nc");
    f.rgGridFormat->SetItemIndex(3);
    f.btnBrowse->click();
    // Put back before the checks, as the installed pointer refers to a local object of this test.
    InstallCommonDialogs(previous);
    // The vector panel is asked first, then the grid panel, and each filter begins with the
    // pattern of the chosen format.
    EXPECT_EQ(dialogs.Seen,
              (std::vector<std::string>{
                  "Export Data|ShapeFile(*.shp)|*.shp|ASCII(*.asc)|*.ASC|DXF(*.dxf)|*.DXF|All files|*.*|v.shp",
                  "Export Data|netCDF(*.nc)|*.NC|ASCII(*.asc)|*.ASC|All files|*.*|g.nc"}));
    // The returned name is taken as it is; no format extension is added to it.
    EXPECT_EQ(f.editVFile->text(), "v.shp.new");
    EXPECT_EQ(f.editGFile->text(), "g.nc.new");
    f.reject();
}

// The main window's grid export: the dialog answered with a name and a format.
class ExportCommands : public test::MainWithMap {
protected:
    // The base set-up comes first because it makes the window and chart used here. The area is
    // given as west, south, east, north. ShowModal is shared by all forms, so its old value is
    // kept for TearDown.
    void SetUp() override
    {
        MainWithMap::SetUp();
        OpenGlobalGrid(GlobalGrid);
        CurrentChart->Area = std::make_unique<tAreaDefObj>(10, 7, 13, 10);
        CurrentChart->GridDataDisplay = 1;
        previous_ = TExportFrm::ShowModal;
    }
    void TearDown() override
    {
        TExportFrm::ShowModal = previous_;
        MainWithMap::TearDown();
    }
    // Runs the grid command; the dialog chooses grid format item `item`.
    void ExportGrid(const std::string& name, int item)
    {
        // The lambda refers to this call's arguments, so it serves only the command run below; a
        // later step must install its own answer.
        TExportFrm::ShowModal = [&](TExportFrm& f) {
            EXPECT_FALSE(f.pGrid->isHidden());
            EXPECT_TRUE(f.pVector->isHidden());
            f.editGFile->setText(QString::fromStdString(name));
            f.rgGridFormat->SetItemIndex(item);
            f.btnOK->click();
            return f.result();
        };
        window_->ExportGridClick(window_->Item("ExportGrid"));
    }
    std::function<int(TExportFrm&)> previous_;
};

TEST_F(ExportCommands, GridExportByFormat)
{
    ASSERT_NE(GlobalGrid, nullptr);
    window_->Export1Click(window_->Item("Export1"));
    EXPECT_TRUE(MenuItems().Enabled("ExportGrid"));

    const std::string base = tree_.Path() + "out";
    ExportGrid(base, 3);
    // The name is given without an extension, so the file found shows that item 3 added ".nc".
    EXPECT_TRUE(std::filesystem::exists(base + ".nc"));
    EXPECT_FALSE(std::filesystem::exists(base + ".asc"));
    ExportGrid(base, 0);
    EXPECT_TRUE(std::filesystem::exists(base + ".asc"));
    EXPECT_GT(std::filesystem::file_size(base + ".asc"), 0u);

    // After the run the command has freed the settings and the message window, enabled the main
    // window again and cleared its menu check.
    EXPECT_EQ(ExportObj, nullptr);
    EXPECT_EQ(qxvMsg, nullptr);
    EXPECT_TRUE(window_->isEnabled());
    EXPECT_FALSE(MenuItems().Checked("ExportGrid"));

    // Cancel exports nothing and still frees the settings.
    std::filesystem::remove(base + ".asc");
    TExportFrm::ShowModal = [](TExportFrm& f) {
        f.reject();
        return f.result();
    };
    window_->ExportGridClick(window_->Item("ExportGrid"));
    EXPECT_FALSE(std::filesystem::exists(base + ".asc"));
    EXPECT_EQ(ExportObj, nullptr);
}

TEST_F(ExportCommands, VectorExportRunsTheRoad)
{
    // With Bathy1 off, the coastline alone must be enough to enable the vector export.
    MenuItems().SetChecked("Bathy1", false);
    MenuItems().SetChecked("DisplayCoastline", true);
    window_->Export1Click(window_->Item("Export1"));
    EXPECT_TRUE(MenuItems().Enabled("ExportVector"));

    // No tiles in the area: an unordered export writes an empty file.
    const std::string base = tree_.Path() + "lines";
    TExportFrm::ShowModal = [&](TExportFrm& f) {
        EXPECT_TRUE(f.pGrid->isHidden());
        f.editVFile->setText(QString::fromStdString(base + ".asc"));
        f.rgVectorFormat->SetItemIndex(0);
        f.cbOrdered->setChecked(false);
        f.cbOrderedClick();
        f.btnOK->click();
        return f.result();
    };
    window_->ExportVectorClick(window_->Item("ExportVector"));
    ASSERT_TRUE(std::filesystem::exists(base + ".asc"));
    EXPECT_EQ(std::filesystem::file_size(base + ".asc"), 0u);
    EXPECT_EQ(PlotVectorObj, nullptr);
    EXPECT_EQ(ExportObj, nullptr);
    EXPECT_FALSE(MenuItems().Checked("ExportVector"));
}

} // namespace
} // namespace torva
