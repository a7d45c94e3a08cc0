#pragma once
// Every command handler of the main window, once: TORVA_MAINFRM_HANDLERS(X) expands
// X(name) for each. The class declares them from this list, the menu and toolbar
// tables connect items to them by name, and HandlerByName finds them.

#define TORVA_MAINFRM_HANDLERS(X) \
    TORVA_MAINFRM_CHART_HANDLERS(X) TORVA_MAINFRM_FILE_HANDLERS(X) \
    TORVA_MAINFRM_CARTER_SURVEY_HANDLERS(X) TORVA_MAINFRM_MAGNIFY_HANDLERS(X) \
    TORVA_MAINFRM_PALETTE_HANDLERS(X) TORVA_MAINFRM_VIEW_HANDLERS(X) \
    TORVA_MAINFRM_EXPORT_HANDLERS(X) TORVA_MAINFRM_MAP_TOOL_HANDLERS(X) \
    TORVA_MAINFRM_ZOOM_HANDLERS(X) TORVA_MAINFRM_COLOUR_HANDLERS(X) \
    TORVA_MAINFRM_GRATICULE_HANDLERS(X) TORVA_MAINFRM_COASTLINE_HANDLERS(X) \
    TORVA_MAINFRM_VALUE_DIALOG_HANDLERS(X) TORVA_MAINFRM_SHEET_HANDLERS(X) \
    TORVA_MAINFRM_EXACT_HANDLERS(X) TORVA_MAINFRM_HELP_HANDLERS(X) \
    TORVA_MAINFRM_LAYER_SWITCH_HANDLERS(X) \
    TORVA_MAINFRM_KEY_HANDLERS(X) TORVA_MAINFRM_ADJACENT_HANDLERS(X) \
    TORVA_MAINFRM_POPUP_HANDLERS(X) TORVA_MAINFRM_CLOSE_HANDLERS(X) \
    TORVA_MAINFRM_SHORTCUT_HANDLERS(X) TORVA_MAINFRM_USER_DATA_HANDLERS(X) \
    TORVA_MAINFRM_INFO_HANDLERS(X) TORVA_MAINFRM_UNUSED_HANDLERS(X)

// The chart-dialog and redraw commands (MainFormChart.cpp).
#define TORVA_MAINFRM_CHART_HANDLERS(X) \
    X(AutoRedraw1Click) X(ChartDefClick) X(Redraw1Click)

// The File commands on the front-most child window, the File menu's pop-up and the
// page and printer set-up (MainFormFileCommands.cpp).
#define TORVA_MAINFRM_FILE_HANDLERS(X) \
    X(CopyToClipboard1Click) X(Print1Click) X(SaveAs1Click) X(File1Click) X(PageSetup1Click) \
    X(PrintSetup1Click)

// The Carter and survey-box tool commands (MainFormCarterSurvey.cpp).
#define TORVA_MAINFRM_CARTER_SURVEY_HANDLERS(X) \
    X(Carter1Click) X(SearchSurveyClick)

// The magnifier commands (MainFormMagnify.cpp).
#define TORVA_MAINFRM_MAGNIFY_HANDLERS(X) \
    X(Magnify1Click) X(RoundView1Click) X(SquareView1Click)

// The colour-scheme, colour-range and contour-style commands (MainFormPalette.cpp).
#define TORVA_MAINFRM_PALETTE_HANDLERS(X) \
    X(Cyclic1Click) X(Dash1Click) X(Dot1Click) X(GlobalColourRange1Click) \
    X(LocalColourRange1Click) X(ReversePalette1Click) X(Solid1Click) X(Unselected1Click) \
    X(VectorPaletteChangeClick)

// The projection, longitude-range and window-option commands (MainFormView.cpp).
#define TORVA_MAINFRM_VIEW_HANDLERS(X) \
    X(BoldText1Click) X(ChangeProjection) X(FastRedraw1Click) X(FitToScreen1Click) \
    X(N0_360Click) X(N10MinuteData1Click) X(N1800180Click) X(N1MinuteData1Click) \
    X(N5MinuteData1Click) X(Projection1Click) X(SupplementaryToolbar1Click) X(ToolBarClick)

// The export commands (MainFormExport.cpp).
#define TORVA_MAINFRM_EXPORT_HANDLERS(X) \
    X(Export1Click) X(ExportGridClick) X(ExportVectorClick)

// The map tool, cursor-position and profile-option commands (MainFormMapTools.cpp).
#define TORVA_MAINFRM_MAP_TOOL_HANDLERS(X) \
    X(CurPosCaptionClick) X(CurPosMapClick) X(Distance1Click) X(LeaveTrailClick) \
    X(Profile1Click) X(ProfileDistanceClick) X(QueryUserClick) X(SeaLevel1Click) \
    X(Search1Click) X(SearchContoursClick) X(SearchFeaturesClick) X(SearchIslandsClick) \
    X(SearchPlacesClick) X(Waypoints1Click)

// Zoom In, Zoom Out, the zoom-box shape and the pan switch (MainFormZoom.cpp).
#define TORVA_MAINFRM_ZOOM_HANDLERS(X) \
    X(BoxShapeChangeClick) X(BoxShapeFixedClick) X(FromTheMapClick) X(Pan1Click) \
    X(ZoomOnCursorClick) X(ZoomOut2Click) X(sbPanClick)

// The colour, line-style, symbol and feature-name size commands (MainFormColours.cpp).
#define TORVA_MAINFRM_COLOUR_HANDLERS(X) \
    X(TrackLineColClick) X(AreaOutlineColClick) X(IsolatedSoundingColClick) \
    X(GraticuleColourClick) X(CoastColour1Click) X(SelectBackgroundClick) \
    X(CurPosTextColourClick) X(CurPosBkgrdColourClick) X(GraticuleStyleClick) \
    X(TracklineStyleClick) X(AreaOutlineStyleClick) X(IsolatedSoundingStyleClick) \
    X(IslandColClick) X(PlaceNameColClick) X(UFNSymbolColour1Click) X(UFNNameColour1Click) \
    X(LandColour1Click) X(OverlayColour1Click) X(UnselectedContours1Click) \
    X(ContourLine1Click) X(ContourText1Click) X(FeatureStyleClick) X(IslandStyleClick) \
    X(PlaceNameStyleClick) X(OverlayStyle1Click) X(UFNFontIncSpdBtnClick) \
    X(UFNFontDecSpdBtnClick) X(TracklineColSpdBtnClick) X(SurveyBoxesColSpdBtnClick) \
    X(SoundingsColSpdBtnClick) X(UFNSymbolColSpdBtnClick) X(UFNNameColSpdBtnClick) \
    X(IslandsColSpdBtnClick) X(PlacesColSpdBtnClick) X(TracklineStyleSpdBtnClick) \
    X(SurveyStyleSpdBtnClick) X(SoundingsStyleSpdBtnClick) X(IslandsStyleSpdBtnClick) \
    X(PlacesStyleSpdBtnClick) X(UFNSymbolSpdBtnClick)

// The graticule, cursor-position and central-meridian commands (MainFormGraticule.cpp).
#define TORVA_MAINFRM_GRATICULE_HANDLERS(X) \
    X(DisplayGraticuleClick) X(GraticuleAutoClick) X(GraticuleFractionalClick) \
    X(Graticule1DegreeClick) X(Graticule2DegreesClick) X(Graticule5DegreesClick) \
    X(Graticule10DegreesClick) X(Graticule20DegreesClick) X(GraticuleFormatDMSClick) \
    X(GraticuleFormatDDMClick) X(GraticuleFormatDDClick) X(GraticuleFontIncSpdBtnClick) \
    X(GraticuleFontDecSpdBtnClick) X(CurPosOverlayClick) X(CurPosFormatDMSClick) \
    X(CurPosFormatDDClick) X(CurPosFormatDDMClick) X(CentralMeridian1Click)

// The coastline and trackline-source commands (MainFormCoastline.cpp).
#define TORVA_MAINFRM_COASTLINE_HANDLERS(X) \
    X(CoastRes1Click) X(DisplayCoastlineClick) X(TorvaTracklines1Click) \
    X(GeodasTracklines1Click) X(Resolution1Click)

// The commands with a small value dialog (MainFormValueDialogs.cpp).
#define TORVA_MAINFRM_VALUE_DIALOG_HANDLERS(X) \
    X(DiscreteGradationClick) X(Overlap1Click)

// The chart-sheet and sheet-series commands (MainFormSheets.cpp).
#define TORVA_MAINFRM_SHEET_HANDLERS(X) \
    X(ByChartArea1Click) X(ByZoom1Click) X(ChartClick) X(ChartNumber1Click) X(IBCMMapClick) \
    X(TORVAMapClick)

// The exact-area and zoom-exactly command (MainFormExact.cpp).
#define TORVA_MAINFRM_EXACT_HANDLERS(X) \
    X(Exact1Click)

// The about box, user guides, home pages and the toolbar's colour (MainFormHelp.cpp).
#define TORVA_MAINFRM_HELP_HANDLERS(X) \
    X(About1Click) X(CClick) X(HomePageClick) X(LoadHelpClick) X(pToolBarDblClick) \
    X(UserGuidesClick)

// The layer display switches, their toolbar check boxes and the trackline-series
// pop-ups (MainFormLayerSwitches.cpp).
#define TORVA_MAINFRM_LAYER_SWITCH_HANDLERS(X) \
    X(Bathy1Click) X(BathyOverlay1Click) X(cbIslandClick) X(cbIsolatedSoundingClick) \
    X(cbPlaceNameClick) X(cbSurveysClick) X(cbTrackLinesClick) X(cbUFNNameClick) \
    X(cbUFNSymbolClick) X(DisplayAreaOutlineClick) X(DisplayBathymetryClick) \
    X(DisplayIslandClick) X(DisplayIsolatedSoundingClick) X(DisplayLandCol1Click) \
    X(DisplayPlaceNameClick) X(DisplayTrackLineClick) X(DisplayUFNNameClick) \
    X(DisplayUFNSymbolClick) X(SuppDataColour1Click) X(SuppDataStyle1Click) \
    X(TrackLineControlClick)

// The key switch (MainFormKey.cpp).
#define TORVA_MAINFRM_KEY_HANDLERS(X) \
    X(DisplayKeyClick) X(Key1Click) X(VisibleKeyClick)

// Adjacent-area stepping and the Adjacent, Zoom In and Select > Area menu states
// (MainFormAdjacent.cpp).
#define TORVA_MAINFRM_ADJACENT_HANDLERS(X) \
    X(Adjacent1Click) X(East1Click) X(North1Click) X(SelectAreaClick) X(South1Click) \
    X(West1Click) X(ZoomIn2Click)

// The top-level menu pop-ups (MainFormPopups.cpp).
#define TORVA_MAINFRM_POPUP_HANDLERS(X) \
    X(Display1Click) X(Help1Click) X(Map1Click) X(Select1Click) X(Window1Click)

// File > Close and File > Exit (MainFormClose.cpp).
#define TORVA_MAINFRM_CLOSE_HANDLERS(X) \
    X(Close1Click) X(Exit1Click)

// Continuous gradation, the chart-dialog shortcuts and the coastline menu caption
// (MainFormShortcuts.cpp).
#define TORVA_MAINFRM_SHORTCUT_HANDLERS(X) \
    X(ContinousGradationClick) X(Depths1Click) X(DisplayUFNTypesClick) X(Ice1Click) \
    X(SelectCoastlineClick)

// Items hidden or bound to nothing: they do nothing (MainFormUnused.cpp).
#define TORVA_MAINFRM_UNUSED_HANDLERS(X) \
    X(BestQuality1Click) X(FastDraw1Click) X(GriddedResClick) X(N3D1Click) X(OceanMapClick) \
    X(Show1Click) X(ShowGriddedDataClick) X(VectorPaletteClick)

// The user-data file commands (MainFormUserData.cpp).
#define TORVA_MAINFRM_USER_DATA_HANDLERS(X) \
    X(AddUserData1Click) X(DeleteUserData1Click) X(DisplayUserClick) \
    X(SelectSupplementaryDataClick) X(UserColourClick) X(UserStyleClick)

// The Info texts, the data-set guide and the grid choice (MainFormInfo.cpp).
#define TORVA_MAINFRM_INFO_HANDLERS(X) \
    X(GridDisplayClick) X(GridShowClick) X(Info1Click) X(InfoShowClick) X(LoadDataDoc1Click)
