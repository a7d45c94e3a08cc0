#pragma once
// The Carter and survey-box tools' objects as the main window frees them: when the
// tools end (CancelTools, the tool's own command), when the map window closes
// (the survey object) and when the main window goes.
namespace torva {

// Frees CarterObj, lets pending messages run and puts the map window's caption back.
void EndCarterTool();
// Frees CarterObj only.
void FreeCarterObj();
// Frees SurveyObj.
void FreeSurveyObj();

} // namespace torva
