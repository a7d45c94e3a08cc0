#pragma once
// Every command handler of the main window, once: TORVA_MAINFRM_HANDLERS(X) expands
// X(name) for each. The class declares them from this list, the menu and toolbar
// tables connect items to them by name, and HandlerByName finds them.

#define TORVA_MAINFRM_HANDLERS(X) \
    TORVA_MAINFRM_CHART_HANDLERS(X) TORVA_MAINFRM_FILE_HANDLERS(X) \
    TORVA_MAINFRM_CARTER_SURVEY_HANDLERS(X) TORVA_MAINFRM_MAGNIFY_HANDLERS(X) TORVA_MAINFRM_PALETTE_HANDLERS(X) \
    TORVA_MAINFRM_VIEW_HANDLERS(X) TORVA_MAINFRM_SHEET_HANDLERS(X) TORVA_MAINFRM_EXACT_HANDLERS(X) \
    TORVA_MAINFRM_OTHER_HANDLERS(X)

// The chart-dialog and redraw commands (MainFormChart.cpp).
#define TORVA_MAINFRM_CHART_HANDLERS(X) X(AutoRedraw1Click) X(ChartDefClick) X(Redraw1Click)

// The File commands on the front-most child window (MainFormFileCommands.cpp).
#define TORVA_MAINFRM_FILE_HANDLERS(X) X(CopyToClipboard1Click) X(Print1Click) X(SaveAs1Click)

// The Carter and survey-box tool commands (MainFormCarterSurvey.cpp).
#define TORVA_MAINFRM_CARTER_SURVEY_HANDLERS(X) X(Carter1Click) X(SearchSurveyClick)

// The magnifier commands (MainFormMagnify.cpp).
#define TORVA_MAINFRM_MAGNIFY_HANDLERS(X) X(Magnify1Click) X(RoundView1Click) X(SquareView1Click)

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

// The chart-sheet and sheet-series commands (MainFormSheets.cpp).
#define TORVA_MAINFRM_SHEET_HANDLERS(X) \
    X(ByChartArea1Click) X(ByZoom1Click) X(ChartClick) X(IBCMMapClick) X(TORVAMapClick)

// The exact-area and zoom-exactly command (MainFormExact.cpp).
#define TORVA_MAINFRM_EXACT_HANDLERS(X) X(Exact1Click)

// Every other command.
#define TORVA_MAINFRM_OTHER_HANDLERS(X) \
    X(About1Click) X(AddUserData1Click) X(Adjacent1Click) X(AreaOutlineColClick) \
    X(AreaOutlineStyleClick) X(Bathy1Click) X(BathyOverlay1Click) \
    X(BestQuality1Click) X(BoxShapeChangeClick) X(BoxShapeFixedClick) \
    X(CClick) \
    X(CentralMeridian1Click) \
    X(ChartNumber1Click) X(Close1Click) X(CoastColour1Click) X(CoastRes1Click) \
    X(ContinousGradationClick) X(ContourLine1Click) X(ContourText1Click) \
    X(CurPosBkgrdColourClick) X(CurPosCaptionClick) \
    X(CurPosFormatDDClick) X(CurPosFormatDDMClick) X(CurPosFormatDMSClick) \
    X(CurPosMapClick) X(CurPosOverlayClick) X(CurPosTextColourClick) \
    X(DeleteUserData1Click) X(Depths1Click) X(DiscreteGradationClick) \
    X(Display1Click) X(DisplayAreaOutlineClick) X(DisplayBathymetryClick) \
    X(DisplayCoastlineClick) X(DisplayGraticuleClick) X(DisplayIslandClick) \
    X(DisplayIsolatedSoundingClick) X(DisplayKeyClick) X(DisplayLandCol1Click) \
    X(DisplayPlaceNameClick) X(DisplayTrackLineClick) X(DisplayUFNNameClick) \
    X(DisplayUFNSymbolClick) X(DisplayUFNTypesClick) X(DisplayUserClick) \
    X(Distance1Click) X(East1Click) X(Exit1Click) \
    X(Export1Click) X(ExportGridClick) X(ExportVectorClick) X(FastDraw1Click) \
    X(FeatureStyleClick) X(File1Click) \
    X(FromTheMapClick) X(GeodasTracklines1Click) \
    X(Graticule10DegreesClick) X(Graticule1DegreeClick) X(Graticule20DegreesClick) \
    X(Graticule2DegreesClick) X(Graticule5DegreesClick) X(GraticuleAutoClick) \
    X(GraticuleColourClick) X(GraticuleFontDecSpdBtnClick) X(GraticuleFontIncSpdBtnClick) \
    X(GraticuleFormatDDClick) X(GraticuleFormatDDMClick) X(GraticuleFormatDMSClick) \
    X(GraticuleFractionalClick) X(GraticuleStyleClick) X(GridDisplayClick) \
    X(GridShowClick) X(GriddedResClick) X(Help1Click) X(HomePageClick) \
    X(Ice1Click) X(Info1Click) X(InfoShowClick) X(IslandColClick) X(IslandStyleClick) \
    X(IslandsColSpdBtnClick) X(IslandsStyleSpdBtnClick) X(IsolatedSoundingColClick) \
    X(IsolatedSoundingStyleClick) X(Key1Click) X(LandColour1Click) X(LeaveTrailClick) \
    X(LoadDataDoc1Click) X(LoadHelpClick) \
    X(Map1Click) \
    X(N3D1Click) X(North1Click) \
    X(OceanMapClick) X(Overlap1Click) X(OverlayColour1Click) X(OverlayStyle1Click) \
    X(PageSetup1Click) X(Pan1Click) X(PlaceNameColClick) X(PlaceNameStyleClick) \
    X(PlacesColSpdBtnClick) X(PlacesStyleSpdBtnClick) X(PrintSetup1Click) \
    X(Profile1Click) X(ProfileDistanceClick) X(QueryUserClick) \
    X(Resolution1Click) \
    X(SeaLevel1Click) X(Search1Click) X(SearchContoursClick) \
    X(SearchFeaturesClick) X(SearchIslandsClick) X(SearchPlacesClick) \
    X(Select1Click) X(SelectAreaClick) X(SelectBackgroundClick) \
    X(SelectCoastlineClick) X(SelectSupplementaryDataClick) X(Show1Click) \
    X(ShowGriddedDataClick) X(SoundingsColSpdBtnClick) \
    X(SoundingsStyleSpdBtnClick) X(South1Click) \
    X(SuppDataColour1Click) X(SuppDataStyle1Click) \
    X(SurveyBoxesColSpdBtnClick) X(SurveyStyleSpdBtnClick) \
    X(TorvaTracklines1Click) X(TrackLineColClick) \
    X(TrackLineControlClick) X(TracklineColSpdBtnClick) X(TracklineStyleClick) \
    X(TracklineStyleSpdBtnClick) X(UFNFontDecSpdBtnClick) X(UFNFontIncSpdBtnClick) \
    X(UFNNameColSpdBtnClick) X(UFNNameColour1Click) X(UFNSymbolColSpdBtnClick) \
    X(UFNSymbolColour1Click) X(UFNSymbolSpdBtnClick) \
    X(UnselectedContours1Click) X(UserColourClick) X(UserGuidesClick) \
    X(UserStyleClick) X(VectorPaletteClick) \
    X(VisibleKeyClick) X(Waypoints1Click) X(West1Click) X(Window1Click) \
    X(ZoomIn2Click) X(ZoomOnCursorClick) X(ZoomOut2Click) X(cbIslandClick) \
    X(cbIsolatedSoundingClick) X(cbPlaceNameClick) X(cbSurveysClick) \
    X(cbTrackLinesClick) X(cbUFNNameClick) X(cbUFNSymbolClick) X(pToolBarDblClick) \
    X(sbPanClick)
