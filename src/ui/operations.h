#pragma once
// Operations that write or read the controls of several windows. Each is defined beside the
// window whose Part it belongs to.
namespace quillon {

class Fountain;

// The start-up sequence (Form_Load of the group parameters window).
void StartUp(Fountain& f);
// Writes ModelState into all controls, guarded by flagInterface.
void SetInterfaceProject(Fountain& f);
// Loads the current group into the working copy and its controls, guarded by flagInterfaceGroupe.
void SetInterfaceGroupe(Fountain& f);
// Recomputes the current group's tables and the draw range after a group change.
void RefreshGroupe(Fountain& f);
// The frame period slider changed.
void PeriodKadra(Fountain& f);
// Shows the playback position in the labels of the show windows.
void InterfacePosition(Fountain& f);
// Finds the end scene (repairing a table without one) and shows the scene count.
void TotalScen(Fountain& f);
// Puts the tool windows in their start layout and shows them.
void StartPosWindModel(Fountain& f);
// Writes the English caption set.
void ApplyEnglishCaptions(Fountain& f);
// One frame of the animation.
void FrameTick(Fountain& f);
// The frame clock: the start of a frame (tick included) and its end after the wait.
void FrameBegin(Fountain& f);
void FrameEnd(Fountain& f);

// Background picture: load through an open dialog / remove.
void LoadPicture(Fountain& f);
void DeletePicture(Fountain& f);

// The camera, pool and background steps of SetInterfaceProject: the view panel, the pool panel
// and the background panel from ModelState.
void SetInterfaceView(Fountain& f);

// The show program editor shows the current group's parameters of the current scene.
void InterfaceScen(Fountain& f);
// Redraws the program timeline of the show editor.
void BigIndicator(Fountain& f);
// Opens the sound track again so that it follows a new frame length.
void OpenAudio(Fountain& f);

// Steps that the serial link and the player-file recording fill in: the link message of the
// frame (read when receiving, staged when transmitting) and the recording byte of one nozzle.
void ReadLinkMessage(Fountain& f);
void StageLinkMessage(Fountain& f);
void RecordTplStep(Fountain& f);

}  // namespace quillon
