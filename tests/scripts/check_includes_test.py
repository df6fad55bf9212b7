#!/usr/bin/env python3
"""The include check on a small tree of its own: every kind of breach is reported, once, with
its file and line, and what the rules allow passes."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts" / "ci" / "check_includes"

# path -> (text, the line numbers the check must report)
FIXTURE = {
    # What the folders may use.
    "game/tiltball/Ball.cpp": ('#include "engine/core/math.h"\n#include "game/common/tilt.h"\n'
                               '#include "game/shell/Ads.h"\n#include "game/tiltball/Ball.h"\n', []),
    "scenes/tiltball/level.cpp": ('#include "game/tiltball/Ball.h"\n#include "game/common/tilt.h"\n'
                                  '#include "game/shell/Ads.h"\n#include "scenes/common/parts.h"\n'
                                  '#include "scenes/tiltball/level.h"\n', []),
    "scenes/common/parts.cpp": ('#include "game/common/words.h"\n', []),
    # A game including another game, directly or through the shell or the common pieces.
    "game/tiltball/Steer.cpp": ('#include "engine/core/math.h"\n'
                                '#include "game/runner/hero/tilt.h"\n', [2]),
    "game/shell/Ads.cpp": ('#include "game/runner/Gui.h"\n', [1]),
    "game/common/tilt.cpp": ('#include "game/shell/Ads.h"\n#include "game/bubbles/G.h"\n', [1, 2]),
    # A scene using another game's scripts or scenes; a game script using a scene.
    "scenes/tiltball/ball.cpp": ('#include "scenes/runner/runner_build.h"\n'
                                 '#include "game/bubbles/G.h"\n', [1, 2]),
    "game/bubbles/Hud.cpp": ('#include "scenes/bubbles/art.h"\n', [1]),
    # The engine's own rules and the wrapped libraries.
    "engine/core/math.cpp": ('#include "engine/scene/world.h"\n', [1]),
    "engine/ui/canvas.cpp": ('#include <SDL.h>\n#include <sqlite3.h>\n', [1, 2]),
    # A wrapped library named by a public engine header, by include or by type; its module's
    # private part may.
    "CMakeLists.txt": ('pa_engine_module(physics DIRS physics PRIVATE physics/bullet DEPS x)\n',
                       None),
    "engine/physics/bullet/world_impl.h": ('#include <btBulletDynamicsCommon.h>\n'
                                           'btDiscreteDynamicsWorld* world;\n', []),
    "engine/physics/world.h": ('#include <btBulletDynamicsCommon.h>\n', [1]),
    "engine/physics/body.h": ('class Body {\n  btRigidBody* body_;\n};\n', [2]),
    "engine/prefs/store.h": ('struct Store {\n  sqlite3* db = nullptr;\n};\n', [2]),
    "engine/render/gpu.h": ('struct Gpu {\n  GLuint texture = 0;\n};\n', [2]),
    # A front end reaching GL through a renderer header, and one that includes only GL-free ones.
    "platform/gles/pass.h": ('#include <GLES3/gl3.h>\nstruct Pass { GLuint program; };\n', []),
    "platform/gles/renderer.h": ('#include "platform/gles/pass.h"\n', []),
    "platform/gles/screen.h": ('class Renderer;\nclass Screen {};\n', []),
    "platform/sdl/desktop.cpp": ('#include "platform/gles/screen.h"\n'
                                 '#include "platform/gles/renderer.h"\n', [2]),
    "platform/web/front.cpp": ('#include "platform/gles/screen.h"\n', []),
    # The engine starting a process; a platform may.
    "engine/app/open.cpp": ('#include <spawn.h>\nvoid f() {\n  posix_spawnp(&pid, o, 0, 0, a, e);\n'
                            '  if (fork() == 0) execvp(o, a);\n  std::system("x");\n'
                            '  world.system(1);  // a member of that name is fine\n}\n',
                            [1, 3, 4, 5]),
    "platform/sdl/open.cpp": ('#include <spawn.h>\nvoid f() { posix_spawnp(&p, o, 0, 0, a, e); }\n',
                              []),
}


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class IncludeCheck(unittest.TestCase):
    def test_reports_every_breach_with_its_file_and_line_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as root:
            for path, (text, _) in FIXTURE.items():
                (Path(root) / path).parent.mkdir(parents=True, exist_ok=True)
                (Path(root) / path).write_text(text)
            result = run_check(root)
        self.assertEqual(result.returncode, 1, result.stdout)
        reported = sorted(line.split(": ")[0] for line in result.stdout.splitlines()
                          if not line.startswith("include rules:"))
        expected = sorted(f"{path}:{n}" for path, (_, lines) in FIXTURE.items() for n in lines or [])
        self.assertEqual(reported, expected, result.stdout)
        self.assertIn("game/tiltball/Steer.cpp:2: includes game/runner/hero/tilt.h: a game "
                      "includes another game", result.stdout)
        self.assertIn("platform/sdl/desktop.cpp:2: includes platform/gles/renderer.h, which "
                      "reaches GL through platform/gles/pass.h", result.stdout)

    def test_a_tree_that_keeps_the_rules_passes(self):
        with tempfile.TemporaryDirectory() as root:
            for path, (text, lines) in FIXTURE.items():
                if not lines:
                    (Path(root) / path).parent.mkdir(parents=True, exist_ok=True)
                    (Path(root) / path).write_text(text)
            result = run_check(root)
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
