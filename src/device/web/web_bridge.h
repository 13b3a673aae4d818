#pragma once
// The C side of web_device.js: the browser's facilities as the device layer reaches them.
#include <cstdint>

extern "C" {
// fetch(): `id` names the request in every later call.
void pimble_web_fetch_start(uint32_t id, const char* url, uint32_t maxBytes, uint32_t connectMs, uint32_t totalMs,
                            uint32_t lowSpeedBytes, uint32_t lowSpeedSeconds);
void pimble_web_fetch_cancel(uint32_t id);  // also forgets a finished request
uint32_t pimble_web_fetch_next();           // a finished request, 0 when none
int pimble_web_fetch_status(uint32_t id);
char* pimble_web_fetch_error(uint32_t id);  // malloc'd, null when there is none
int pimble_web_fetch_body_size(uint32_t id);  // -1 without a body
void pimble_web_fetch_body_copy(uint32_t id, uint8_t* to);
int pimble_web_online();

void pimble_web_save_storage();  // /persist into IndexedDB
void pimble_web_offer_download(const char* path, const char* name);
void pimble_web_open_address(const char* address);
void pimble_web_game_over();
}
