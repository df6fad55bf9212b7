#include "platform/headless/headless_driver.h"

#include <cstdio>
#include <iostream>

#include "engine/core/log.h"
#include "platform/app/run_files.h"
#include "platform/app/run_setup.h"
#include "platform/headless/state_dump.h"

namespace pa {

int run_headless(const RunOptions& options) {
  LogCollector log_records;
  PreparedRun run;
  if (!prepare_run(options, run)) return 2;
  // Opened now, so a dump that cannot be written stops the run before it starts, not after.
  std::unique_ptr<RunOutputFile> out;
  if (!options.dump_file.empty()) {
    std::string error;
    out = RunOutputFile::open(options.dump_file, "the dump file", error);
    if (!out) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  World& world = *run.world;
  const int64_t frames = scripted_frame_count(options, run.script);

  nlohmann::json dumps = nlohmann::json::array();
  auto dump = [&](const std::string& label) {
    dumps.push_back(dump_state(world, label, log_records));
  };
  const float dt = 1.0f / options.fps;
  for (int64_t frame = 0; frame < frames && !world.quit_requested(); ++frame) {
    run.script.apply(world, frame, dump);
    world.frame(dt);
  }
  dump("final");

  if (options.dump_file.empty()) {
    std::cout << dump_text(dumps.back(), 2) << '\n';
  } else {
    if (!out->write(dump_text(dumps, 2) + '\n')) {
      std::fprintf(stderr, "cannot write the dump file %s\n",
                   log::quoted(options.dump_file).c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace pa
