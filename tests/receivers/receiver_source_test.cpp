/*
 * Checks that MakeReceiverSource builds, for each pairing of LogSource and ReceiverVariant, an
 * object whose identity, title, file filter, library use, auto plot flag and plot passes match a
 * table. It also checks that SetUpPanel rewrites one shared PanelState as sources change, that
 * ReadPickedFile turns a picked file's name or text into list entries and receiver details, and
 * that SourceChoice tells whether a choice differs from the current one.
 */
#include "receivers/receiver_source.h"

#include <gtest/gtest.h>

#include "plot/panel_state.h"
#include "plot/plot_pipeline.h"

namespace kestrin {
namespace {

// The variant matters only for kDream here: with kDr111 the same source gets its own title and
// filter and loses auto plot, while library use stays true.
TEST(ReceiverSource, EachSourceNamesItselfAndItsFiles) {
  struct Case {
    LogSource source;
    ReceiverVariant variant;
    const char* title;
    const char* filter_start;
    bool library;
    bool auto_plot;
  } cases[] = {
      {LogSource::kDream, ReceiverVariant::kDream, "   Kestrin    Dream Log Files",
       "DreamLog Text Files|", true, true},
      {LogSource::kDream, ReceiverVariant::kDr111, "   Kestrin    DR111 Log Files", "DR111", true,
       false},
      {LogSource::kSoDiRa, ReceiverVariant::kDream, "   Kestrin    SoDiRa Log Files",
       "Sodira Detailed Log Files|", false, true},
      {LogSource::kDrmSoftwareRadio, ReceiverVariant::kDream,
       "   Kestrin    DRM Software Radio Log Files", "DRM Software Radio Log Files|", false, true},
      {LogSource::kDrmCalc, ReceiverVariant::kDream, "   Kestrin    DRMCalc Emulation",
       "DreamLog Text Files|", false, true},
  };
  for (const Case& c : cases) {
    auto s = MakeReceiverSource(c.source, c.variant);
    EXPECT_EQ(s->Id(), c.source);
    EXPECT_EQ(s->WindowTitle(), c.title);
    // rfind from position 0 can match only at the start, so this checks that the filter begins
    // with filter_start, and prints the whole filter on failure.
    EXPECT_EQ(s->UpdateFileFilter().rfind(c.filter_start, 0), 0u) << s->UpdateFileFilter();
    EXPECT_EQ(s->UsesLibrary(), c.library) << c.title;
    EXPECT_EQ(s->AutoPlotPossible(), c.auto_plot) << c.title;
    // Only Dream-type logs are drawn by the pipeline so far.
    PlotPipeline pipeline;
    s->AddPlotPasses(pipeline);
    // A fresh pipeline per case gains passes exactly when the source uses the library, which in
    // this table means the two kDream rows.
    EXPECT_EQ(pipeline.empty(), !c.library) << c.title;
  }
}

// One PanelState goes through three sources in turn, so each SetUpPanel must set or clear every
// field it owns: the "25.00" left in snr_max is emptied by the DRM Software Radio source.
TEST(ReceiverSource, ThePanelFollowsTheSource) {
  PanelState p;
  p.snr_max.value = "25.00";
  MakeReceiverSource(LogSource::kDrmSoftwareRadio, ReceiverVariant::kDream)->SetUpPanel(&p);
  EXPECT_EQ(p.snr_max.value, "");
  EXPECT_FALSE(p.delay_doppler_enabled);
  EXPECT_FALSE(p.msc_rows_enabled);
  EXPECT_EQ(p.fac_caption, "CDT:");
  EXPECT_TRUE(p.fac_caption_enabled);
  EXPECT_EQ(p.frame_tooltip, "Compare is not possible in this version");
  EXPECT_EQ(p.modes_title, "DRM SWR Log Runtime");

  // fac_caption_enabled, left true by the previous source, must come back false, so leftovers from
  // another source would fail here.
  MakeReceiverSource(LogSource::kSoDiRa, ReceiverVariant::kDream)->SetUpPanel(&p);
  EXPECT_FALSE(p.fac_caption_enabled);
  EXPECT_TRUE(p.audio_sframes_shown);
  EXPECT_EQ(p.audio_caption_tooltip, "");

  MakeReceiverSource(LogSource::kDream, ReceiverVariant::kDream)->SetUpPanel(&p);
  EXPECT_TRUE(p.delay_doppler_enabled);
  EXPECT_EQ(p.fac_caption, "FAC  CRC:");
  EXPECT_EQ(p.fac_percent, "sfm");
  EXPECT_EQ(p.modes_title, "DRM Modes Used");
  EXPECT_EQ(p.frame_tooltip, "Click in the Frame to display the data for the Compare Log");
}

TEST(ReceiverSource, APickedFileListsItsLogs) {
  auto sodira = MakeReceiverSource(LogSource::kSoDiRa, ReceiverVariant::kDream);
  PickedLogFile f = sodira->ReadPickedFile("/logs/SoDiRa_7440.dat", "");
  EXPECT_EQ(f.entries.size(), 1u);
  EXPECT_TRUE(f.remember_file);
  EXPECT_FALSE(sodira->ImportsLongLog());

  auto swr = MakeReceiverSource(LogSource::kDrmSoftwareRadio, ReceiverVariant::kDream);
  // The third and fourth lines become rx_software and rx_version, and the start time joins the
  // frequency line into one entry, with the frequency first and its leading spaces dropped.
  f = swr->ReadPickedFile("/logs/DRMSoftwareRadio.log",
                          "first\r\nsecond\r\nDRM Software Radio\r\n1.2\r\n"
                          "Starttime (UTC)  2026-03-01 18:00:05\r\n   7440 kHz\r\n");
  EXPECT_FALSE(f.refused);
  EXPECT_EQ(f.entries, std::vector<std::string>{"7440 kHz 2026-03-01 18:00:05"});
  EXPECT_TRUE(f.keep_rx_program);
  EXPECT_EQ(f.rx_software, "DRM Software Radio");
  EXPECT_EQ(f.rx_version, "1.2");
  EXPECT_TRUE(swr->ClearsListBeforeFileChoice());
}

TEST(SourceChoice, FollowsTheSettingsAndSaysWhenItChanged) {
  SourceChoice choice;
  EXPECT_EQ(choice.Current().Id(), LogSource::kDream);
  EXPECT_FALSE(choice.Choose(LogSource::kDream, ReceiverVariant::kDream));
  // Choose answers true when either the source or the variant differs from the current pair; here
  // only the variant changes.
  EXPECT_TRUE(choice.Choose(LogSource::kDream, ReceiverVariant::kGr216));
  EXPECT_TRUE(choice.Choose(LogSource::kDrmCalc, ReceiverVariant::kGr216));
  EXPECT_EQ(choice.Current().Id(), LogSource::kDrmCalc);
}

}  // namespace
}  // namespace kestrin
