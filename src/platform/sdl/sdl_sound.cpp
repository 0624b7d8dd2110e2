// Sound: effects are in-memory chunks on mixer channels; music loaded in stream mode is decoded
// by our own stream behind the mixer's music hook, which loops to its loop sample without a gap.
// Without an audio device (headless, or none found) every sound is only recorded: it counts as
// playing from PlaySound until StopSound or until its own length has passed on the clock.
#include <algorithm>

#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int DEVICE_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_CHUNK_FRAMES = 1024;
// The number of effects that can sound at once. With all of them busy, PlaySound returns -1 for a
// further effect.
constexpr int EFFECT_CHANNELS = 64;
constexpr int DECODE_FRAMES = 1024;
// Together with DECODE_FRAMES this fixes the size of music.decoded. LoadSound refuses files with
// more channels, which a full read would write past the end of that buffer.
constexpr int MAX_STREAM_CHANNELS = 8;

// Maps 0..255 onto the mixer's 0..128, rounding down: 255 gives 128, 128 gives 64 and 1 gives 0.
int mixer_volume(int volume) {
  return volume * MIX_MAX_VOLUME / 255;
}

}  // namespace

bool SdlPlatform::open_audio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(DEVICE_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, DEVICE_CHUNK_FRAMES) != 0) {
    const std::string why = SDL_GetError();  // kept for the caller through the shut-down
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", why.c_str());
    return false;
  }
  MusicPlayer& music = sound_.music;
  int rate = 0, channels = 0;
  Uint16 format = AUDIO_S16SYS;
  // The device may open with another format than the one asked for, so the real one is read back;
  // the music converter is built to match it.
  Mix_QuerySpec(&rate, &format, &channels);
  music.device_rate = rate;
  music.device_channels = channels;
  music.device_format = format;
  music.decoded.assign(static_cast<size_t>(DECODE_FRAMES) * MAX_STREAM_CHANNELS, 0);
  music.mixed.assign(static_cast<size_t>(DEVICE_CHUNK_FRAMES) * 8 * 4, 0);
  Mix_AllocateChannels(EFFECT_CHANNELS);
  // The mixer's thread may call the hook from here on, so the buffers and device format it uses
  // are set up before this.
  Mix_HookMusic(&SdlPlatform::mix_music, this);
  sound_.device_open = true;
  return true;
}

void SdlPlatform::close_audio() {
  if (!sound_.device_open) return;
  // Unhooking comes first, so that the mixer's thread no longer uses the converter when it is
  // freed below.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  MusicPlayer& music = sound_.music;
  if (music.convert != nullptr) SDL_FreeAudioStream(music.convert);
  music.convert = nullptr;
  music.convert_rate = music.convert_channels = 0;
  sound_.device_open = false;
}

// The mixer takes a plain function, so this static one gets the platform back from the pointer
// given to Mix_HookMusic.
void SdlPlatform::mix_music(void* self, Uint8* stream, int len) {
  static_cast<SdlPlatform*>(self)->fill_music(stream, len);
}

// On the mixer's thread: adds the current track to the mixed buffer.
void SdlPlatform::fill_music(Uint8* stream, int len) {
  MusicPlayer& music = sound_.music;
  // The same lock is held by the calls that start, stop or change a track, so none of them can
  // alter or free it during this fill.
  std::lock_guard<std::mutex> guard(music.lock);
  if (music.current == nullptr || music.convert == nullptr) return;
  MusicStream& track = *music.current;
  // Decodes until the converter can deliver len bytes. A read shorter than DECODE_FRAMES means the
  // track has ended; the flush then releases the samples the converter was holding back, and
  // draining stops further reads.
  while (!music.draining && SDL_AudioStreamAvailable(music.convert) < len) {
    const int got = track.read(music.decoded.data(), DECODE_FRAMES, music.looping);
    if (got > 0)
      SDL_AudioStreamPut(music.convert, music.decoded.data(),
                         got * track.channels() * static_cast<int>(sizeof(int16_t)));
    if (got < DECODE_FRAMES) {
      music.draining = true;
      SDL_AudioStreamFlush(music.convert);
    }
  }
  if (music.mixed.size() < static_cast<size_t>(len)) music.mixed.resize(static_cast<size_t>(len));
  const int ready_bytes = SDL_AudioStreamGet(music.convert, music.mixed.data(), len);
  // Near the end of a track fewer than len bytes may come out, and only those are mixed in.
  if (ready_bytes > 0)
    SDL_MixAudioFormat(stream, music.mixed.data(), music.device_format,
                       static_cast<Uint32>(ready_bytes), music.volume);
  // The track counts as playing until its last converted bytes are handed over. Only the pointer
  // is dropped; the SoundRecord still owns the stream.
  if (music.draining && SDL_AudioStreamAvailable(music.convert) == 0) music.current = nullptr;
}

SoundRecord* SdlPlatform::find_sound(int handle) {
  // Handles are positions in sound_.sounds plus a base. Those below first_live belong to deleted
  // sounds and find nothing.
  const long index = static_cast<long>(handle) - SOUND_HANDLE_BASE;
  if (index < static_cast<long>(sound_.first_live) ||
      index >= static_cast<long>(sound_.sounds.size()))
    return nullptr;
  return &sound_.sounds[static_cast<size_t>(index)];
}

int SdlPlatform::LoadSound(const char* path, int) {
  if (!ready() || path == nullptr) return INVALID_HANDLE;
  const std::string file = asset_path(path);
  path = file.c_str();
  // Opening the stream checks the file and tells its length in every mode.
  std::unique_ptr<MusicStream> stream = MusicStream::open(path);
  // The stream is opened even for an effect, then dropped when the function returns; Mix_LoadWAV
  // decodes the file again for itself.
  if (stream == nullptr || stream->channels() > MAX_STREAM_CHANNELS) return INVALID_HANDLE;
  SoundRecord record;
  record.length_ms = stream->length_ms();
  // Recorded even without a device, so that PlaySound can still let one piece of music end
  // another.
  record.music = sound_.load_mode == SOUND_LOAD_STREAM;
  if (!sound_.device_open) {
    record.kind = SoundKind::Recorded;
  } else if (sound_.load_mode == SOUND_LOAD_STREAM) {
    record.kind = SoundKind::Stream;
    record.stream = std::move(stream);
  } else {
    record.kind = SoundKind::Chunk;
    record.chunk = Mix_LoadWAV(path);
    if (record.chunk == nullptr) return INVALID_HANDLE;
  }
  sound_.sounds.push_back(std::move(record));
  return SOUND_HANDLE_BASE + static_cast<int>(sound_.sounds.size() - 1);
}

// Affects later LoadSound calls only, as a sound's kind is fixed when it is loaded. Any mode other
// than SOUND_LOAD_STREAM loads an in-memory effect.
int SdlPlatform::SetSoundLoadMode(int mode) {
  sound_.load_mode = mode;
  return 0;
}

int SdlPlatform::PlaySound(int sound, int play_type, int from_start) {
  SoundRecord* record = find_sound(sound);
  if (record == nullptr) return -1;
  const bool loop = play_type == PLAY_LOOP;
  record->play_count += 1;
  switch (record->kind) {
    case SoundKind::Recorded:
      // Mirrors the single music track of a real device: new music ends other music, while effects
      // go on side by side.
      if (record->music) {
        for (size_t i = sound_.first_live; i < sound_.sounds.size(); ++i)
          if (sound_.sounds[i].music) sound_.sounds[i].playing = false;
      }
      record->playing = true;
      record->looping = loop;
      record->started_ms = GetTimeMs();
      return 0;
    case SoundKind::Chunk:
      // The channel may have been given to another effect since, so it is halted only if it still
      // holds this chunk. Restarting an effect thus cuts its earlier run short.
      if (record->channel >= 0 && Mix_GetChunk(record->channel) == record->chunk)
        Mix_HaltChannel(record->channel);
      Mix_VolumeChunk(record->chunk, mixer_volume(record->volume));
      // The first -1 takes any free channel. The last argument counts repeats: -1 loops without
      // end, 0 plays once.
      record->channel = Mix_PlayChannel(-1, record->chunk, loop ? -1 : 0);
      return record->channel >= 0 ? 0 : -1;
    case SoundKind::Stream: {
      MusicPlayer& music = sound_.music;
      MusicStream* track = record->stream.get();
      // Held through the rewind and the converter change, because the mixer's thread may be
      // reading this very track.
      std::lock_guard<std::mutex> guard(music.lock);
      // One track plays at a time: starting this one ends any other.
      const bool resume = from_start == 0 && music.current == track;
      if (!resume) track->rewind();
      // The converter depends on the track's rate and channel count, so it is rebuilt only when
      // these differ. Otherwise it is cleared, or the tail of the earlier track would be heard
      // first.
      if (music.convert == nullptr || music.convert_rate != track->rate() ||
          music.convert_channels != track->channels()) {
        if (music.convert != nullptr) SDL_FreeAudioStream(music.convert);
        music.convert = SDL_NewAudioStream(
            AUDIO_S16SYS, static_cast<Uint8>(track->channels()), track->rate(), music.device_format,
            static_cast<Uint8>(music.device_channels), music.device_rate);
        music.convert_rate = track->rate();
        music.convert_channels = track->channels();
      } else if (!resume) {
        SDL_AudioStreamClear(music.convert);
      }
      music.current = music.convert != nullptr ? track : nullptr;
      music.looping = loop;
      music.draining = false;
      music.volume = mixer_volume(record->volume);
      return music.current != nullptr ? 0 : -1;
    }
  }
  return -1;
}

int SdlPlatform::StopSound(int sound) {
  SoundRecord* record = find_sound(sound);
  if (record == nullptr) return -1;
  switch (record->kind) {
    case SoundKind::Recorded:
      record->playing = false;
      break;
    case SoundKind::Chunk:
      // As in PlaySound, the channel is left alone if another effect has taken it over.
      if (record->channel >= 0 && Mix_GetChunk(record->channel) == record->chunk)
        Mix_HaltChannel(record->channel);
      record->channel = -1;
      break;
    case SoundKind::Stream: {
      std::lock_guard<std::mutex> guard(sound_.music.lock);
      // Stopping a track that is not current must not silence the one that is.
      if (sound_.music.current == record->stream.get()) sound_.music.current = nullptr;
      break;
    }
  }
  return 0;
}

int SdlPlatform::IsSoundPlaying(int sound) {
  SoundRecord* record = find_sound(sound);
  if (record == nullptr) return 0;  // a sound that never loaded is simply not playing
  switch (record->kind) {
    case SoundKind::Recorded:
      // Nothing ends a recorded sound in the background; its end is noticed when someone asks.
      // Started at 1000 ms with a length of 500 ms, it plays at 1499 and has ended at 1500. A
      // looping one has no end of its own.
      if (record->playing && !record->looping &&
          GetTimeMs() - record->started_ms >= record->length_ms)
        record->playing = false;
      return record->playing ? 1 : 0;
    case SoundKind::Chunk:
      return record->channel >= 0 && Mix_Playing(record->channel) != 0 &&
                     Mix_GetChunk(record->channel) == record->chunk
                 ? 1
                 : 0;
    case SoundKind::Stream: {
      std::lock_guard<std::mutex> guard(sound_.music.lock);
      // fill_music clears `current` once the track has drained, so this turns to 0 without a
      // StopSound.
      return sound_.music.current == record->stream.get() ? 1 : 0;
    }
  }
  return 0;
}

int SdlPlatform::SetSoundVolume(int volume, int sound) {
  SoundRecord* record = find_sound(sound);
  if (record == nullptr) return -1;
  // Kept in the record for the next PlaySound, whatever the kind. A chunk also takes it at once,
  // and a stream does so if it is the current track.
  record->volume = std::clamp(volume, 0, 255);
  if (record->kind == SoundKind::Chunk) {
    Mix_VolumeChunk(record->chunk, mixer_volume(record->volume));
  } else if (record->kind == SoundKind::Stream) {
    std::lock_guard<std::mutex> guard(sound_.music.lock);
    if (sound_.music.current == record->stream.get())
      sound_.music.volume = mixer_volume(record->volume);
  }
  return 0;
}

// Only streamed music loops from a loop point; an in-memory effect loops from its start.
int SdlPlatform::SetSoundLoopPoint(int ms, int sound) {
  SoundRecord* record = find_sound(sound);
  if (record == nullptr) return -1;
  record->loop_ms = std::max(ms, 0);
  if (record->kind == SoundKind::Stream) {
    // The mixer's thread may be reading the stream while its loop point changes.
    std::lock_guard<std::mutex> guard(sound_.music.lock);
    record->stream->set_loop_ms(record->loop_ms);
  }
  return 0;
}

// The caller must first halt the channels and clear music.current. The record itself stays in the
// list, emptied.
void SdlPlatform::release_sound(SoundRecord& record) {
  if (record.chunk != nullptr) Mix_FreeChunk(record.chunk);  // its channel is already halted
  record.chunk = nullptr;
  record.stream.reset();
  record.playing = false;
}

int SdlPlatform::DeleteAllSounds() {
  {
    // The mixer thread lets go of the track before it is freed.
    std::lock_guard<std::mutex> guard(sound_.music.lock);
    sound_.music.current = nullptr;
  }
  // Channels must let go of their chunks before release_sound frees them.
  if (sound_.device_open) Mix_HaltChannel(-1);
  for (size_t i = sound_.first_live; i < sound_.sounds.size(); ++i) release_sound(sound_.sounds[i]);
  // The list is not shortened, so old handles stay invalid and are not given out again: after
  // three sounds are deleted, the next one loaded is SOUND_HANDLE_BASE + 3.
  sound_.first_live = sound_.sounds.size();
  return 0;
}

// Unknown and deleted sounds give 0, the same as one that was never played.
int SdlPlatform::play_count(int sound) {
  const SoundRecord* record = find_sound(sound);
  return record != nullptr ? record->play_count : 0;
}
