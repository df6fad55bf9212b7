// The game's sound on the browser's audio thread: the page posts each frame's mix (interleaved
// stereo at the game's rate) and this plays it out steadily, a little behind, so a late frame
// does not open a gap. Counts what it played for the page's tools.
'use strict';

var PRIME_FRAMES = 2048;  // about 46 ms queued before playing (again): a 30 fps frame and some
var MOST_FRAMES = 8192;   // past about 190 ms behind, the oldest sound is dropped

class PocketArcadeSound extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.step = options.processorOptions.sourceRate / sampleRate;
    this.chunks = [];
    this.head = 0;  // frame of chunks[0] that plays next
    this.frac = 0;  // position between that frame and the one after it
    this.queued = 0;
    this.playing = false;
    this.stats = {blocks: 0, sounding: 0, gaps: 0};
    this.port.onmessage = (event) => {
      this.chunks.push(event.data);
      this.queued += event.data.length / 2;
      if (this.queued > MOST_FRAMES) this.advance(this.queued - PRIME_FRAMES);
    };
  }

  advance(frames) {
    this.head += frames;
    this.queued -= frames;
    while (this.chunks.length && this.head >= this.chunks[0].length / 2) {
      this.head -= this.chunks[0].length / 2;
      this.chunks.shift();
    }
  }

  // The sample of channel `ch` of the queued frame `j` (0 or 1).
  sample(j, ch) {
    var c = 0;
    var at = this.head + j;
    while (at >= this.chunks[c].length / 2) at -= this.chunks[c++].length / 2;
    return this.chunks[c][2 * at + ch];
  }

  process(inputs, outputs) {
    var left = outputs[0][0];
    var right = outputs[0][1];
    var n = left.length;
    if (!this.playing && this.queued >= PRIME_FRAMES) this.playing = true;
    var i = 0;
    if (this.playing) {
      for (; i < n && this.queued >= 2; i++) {
        var f = this.frac;
        var l0 = this.sample(0, 0), r0 = this.sample(0, 1);
        left[i] = l0 + (this.sample(1, 0) - l0) * f;
        right[i] = r0 + (this.sample(1, 1) - r0) * f;
        this.frac += this.step;
        var whole = Math.floor(this.frac);
        this.frac -= whole;
        if (whole) this.advance(whole);
      }
      if (i < n) this.playing = false;  // ran dry: wait for a cushion again
    }
    for (var k = i; k < n; k++) left[k] = right[k] = 0;
    this.stats.blocks++;
    if (i > 0) this.stats.sounding++;
    if (i > 0 && i < n) this.stats.gaps++;
    if (this.stats.blocks % 128 === 0) this.port.postMessage(this.stats);
    return true;
  }
}

registerProcessor('pocket-arcade-sound', PocketArcadeSound);
