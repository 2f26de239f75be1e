<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Search for actions...</source>
        <translation>작업 검색...</translation>
    </message>
    <message>
        <source>Search for actions</source>
        <translation>작업 검색</translation>
    </message>
</context>
<context>
    <name>AnswerDetail</name>
    <message>
        <source>Back to search</source>
        <translation>검색으로 돌아가기</translation>
    </message>
    <message>
        <source>Copy answer</source>
        <translation>답변 복사</translation>
    </message>
</context>
<context>
    <name>AugmentBody</name>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Recommended Traits</source>
        <translation>추천 특성</translation>
    </message>
    <message>
        <source>Recommended Champions</source>
        <translation>추천 챔피언</translation>
    </message>
    <message>
        <source>Recommended Items</source>
        <translation>추천 아이템</translation>
    </message>
</context>
<context>
    <name>CelebrationCard</name>
    <message>
        <source>All done!</source>
        <translation>모두 완료!</translation>
    </message>
    <message>
        <source>You&apos;ve mastered Qorvid basics</source>
        <translation>Qorvid의 기본을 모두 익혔습니다</translation>
    </message>
</context>
<context>
    <name>ChampionBody</name>
    <message>
        <source>Unlockable</source>
        <translation>해금 가능</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>%1 골드</translation>
    </message>
    <message>
        <source>Ability: </source>
        <translation>스킬: </translation>
    </message>
    <message>
        <source>Mana %1</source>
        <translation>마나 %1</translation>
    </message>
    <message>
        <source>Unlock Conditions</source>
        <translation>해금 조건</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>능력치</translation>
    </message>
    <message>
        <source>Recommended Items</source>
        <translation>추천 아이템</translation>
    </message>
</context>
<context>
    <name>ChampionPortrait</name>
    <message>
        <source>Unlockable</source>
        <translation>해금 가능</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>클릭하여 자세히 보기</translation>
    </message>
</context>
<context>
    <name>ChampionRow</name>
    <message>
        <source>Unlock Conditions</source>
        <translation>해금 조건</translation>
    </message>
</context>
<context>
    <name>ChecklistCard</name>
    <message>
        <source>Get Started with Qorvid</source>
        <translation>Qorvid 시작하기</translation>
    </message>
    <message>
        <source>Complete tasks to learn the basics</source>
        <translation>과제를 완료하며 기본을 익히세요</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> 완료</translation>
    </message>
</context>
<context>
    <name>ChecklistLine</name>
    <message>
        <source>Mark as complete</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CompBody</name>
    <message>
        <source>(Custom)</source>
        <translation>(사용자 지정)</translation>
    </message>
    <message>
        <source>Team Composition</source>
        <translation>팀 조합</translation>
    </message>
    <message>
        <source>Copy Team Code</source>
        <translation>팀 코드 복사</translation>
    </message>
    <message>
        <source>Traits</source>
        <translation>특성</translation>
    </message>
    <message>
        <source>Carries</source>
        <translation>캐리</translation>
    </message>
    <message>
        <source>Core Units</source>
        <translation>핵심 유닛</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>배치</translation>
    </message>
</context>
<context>
    <name>CompTierBadge</name>
    <message>
        <source>Tier %1</source>
        <translation>%1 티어</translation>
    </message>
</context>
<context>
    <name>ConfirmQuestion</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DetailFrame</name>
    <message>
        <source>Back to search</source>
        <translation>검색으로 돌아가기</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>코드 복사</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filtering:</source>
        <translation>필터:</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>필터 지우기</translation>
    </message>
</context>
<context>
    <name>GameInfoBody</name>
    <message>
        <source>Tip:</source>
        <translation>팁:</translation>
    </message>
    <message>
        <source> A Champion Duplicator can create a champion even if the pool is empty.</source>
        <translation> 챔피언 복제기는 풀이 비어 있어도 챔피언을 만들 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>GameLanguageSetting</name>
    <message>
        <source>Game Language: %1</source>
        <translation>게임 언어: %1</translation>
    </message>
</context>
<context>
    <name>ItemBody</name>
    <message>
        <source>Recipe</source>
        <translation>조합법</translation>
    </message>
    <message>
        <source>Builds Into</source>
        <translation>상위 아이템</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>능력치</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Recommended Holders</source>
        <translation>추천 착용 챔피언</translation>
    </message>
</context>
<context>
    <name>LoadingCard</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Loading TFT data...</source>
        <translation>TFT 데이터를 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>NotificationHost</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>PaletteFooter</name>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>코드 복사</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>PaletteScrollBar</name>
    <message>
        <source>Scroll</source>
        <translation>스크롤</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Type a champion, then its items or an emblem</source>
        <translation>챔피언을 입력한 뒤 아이템이나 상징을 입력하세요</translation>
    </message>
    <message>
        <source>Add to the board</source>
        <translation>보드에 추가</translation>
    </message>
    <message>
        <source>Type a name and press Enter. 1, 2, 3 set stars; arrows select; Delete removes; Backspace in an empty field removes the last unit.</source>
        <translation>이름을 입력하고 Enter를 누르세요. 1, 2, 3은 별 단계, 화살표는 선택, Delete는 제거, 빈 입력란에서 Backspace는 마지막 유닛을 제거합니다.</translation>
    </message>
    <message>
        <source>Traits</source>
        <translation>특성</translation>
    </message>
    <message>
        <source>One more for</source>
        <translation>하나 더 있으면</translation>
    </message>
    <message>
        <source>No code yet: the board is empty</source>
        <translation>아직 코드가 없습니다: 보드가 비어 있습니다</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>Qorvid</name>
    <message>
        <source>Team code copied to clipboard!</source>
        <translation>팀 코드를 클립보드에 복사했습니다!</translation>
    </message>
    <message>
        <source>Team code copied!</source>
        <translation>팀 코드를 복사했습니다!</translation>
    </message>
    <message>
        <source>Could not open the page: no web browser answered</source>
        <translation>페이지를 열 수 없습니다: 응답한 웹 브라우저가 없습니다</translation>
    </message>
    <message>
        <source>Answer copied</source>
        <translation>답변을 복사했습니다</translation>
    </message>
    <message>
        <source>Build a board by keyboard, see its traits, copy its code</source>
        <translation>키보드로 보드를 짜고, 특성을 확인하고, 코드를 복사하세요</translation>
    </message>
    <message>
        <source>Browse all %1</source>
        <translation>%1 전체 보기</translation>
    </message>
    <message>
        <source>Comps</source>
        <translation>조합</translation>
    </message>
    <message>
        <source>Team Planner</source>
        <translation>팀 플래너</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>챔피언</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>아이템</translation>
    </message>
    <message>
        <source>Traits</source>
        <translation>특성</translation>
    </message>
    <message>
        <source>Augments</source>
        <translation>증강</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>게임 정보</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>자료</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Welcome to Qorvid! Start by exploring categories below.</source>
        <translation>Qorvid에 오신 것을 환영합니다! 아래 분류부터 둘러보세요.</translation>
    </message>
    <message>
        <source>Saved data could not be read</source>
        <translation>저장된 데이터를 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Saved data cannot be read</source>
        <translation>저장된 데이터를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Changes cannot be saved</source>
        <translation>변경 사항을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Last: %1</source>
        <translation>최근: %1</translation>
    </message>
    <message>
        <source>Update Data</source>
        <translation>데이터 업데이트</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>오늘 %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>어제 %1</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>%1 • Updated %2</source>
        <translation>%1 • 업데이트 %2</translation>
    </message>
    <message>
        <source>TFT Set %1 • Last updated: %2</source>
        <translation>TFT 세트 %1 • 마지막 업데이트: %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>버전: %1</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>TFT Set %1 • %2</source>
        <translation>TFT 세트 %1 • %2</translation>
    </message>
    <message>
        <source>Press %1+Shift+I to toggle window</source>
        <translation>%1+Shift+I를 눌러 창을 열고 닫으세요</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>On — %1 picture cached</source>
        <translation>켬 — 그림 %1개 저장됨</translation>
    </message>
    <message>
        <source>On — %1 pictures cached</source>
        <translation>켬 — 그림 %1개 저장됨</translation>
    </message>
    <message>
        <source>Local data cleared</source>
        <translation>로컬 데이터를 지웠습니다</translation>
    </message>
    <message>
        <source>Start at login could not be changed</source>
        <translation>로그인 시 시작 설정을 바꾸지 못했습니다</translation>
    </message>
    <message>
        <source>Updating TFT data...</source>
        <translation>TFT 데이터 업데이트 중...</translation>
    </message>
    <message>
        <source>Data updated successfully!</source>
        <translation>데이터를 업데이트했습니다!</translation>
    </message>
    <message>
        <source>Stored game data could not be read</source>
        <translation>저장된 게임 데이터를 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Data update available</source>
        <translation>데이터 업데이트 가능</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>RatingBadge</name>
    <message>
        <source>Rating %1</source>
        <translation>평가 %1</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Comp</source>
        <translation>조합 이름 바꾸기</translation>
    </message>
    <message>
        <source>Enter a new name for this comp</source>
        <translation>이 조합의 새 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Comp name</source>
        <translation>조합 이름</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
</context>
<context>
    <name>RowButtons</name>
    <message>
        <source>Remove from favorites</source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
</context>
<context>
    <name>RowImage</name>
    <message>
        <source>Unlockable</source>
        <translation>해금 가능</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Qorvid</source>
        <translation>Qorvid</translation>
    </message>
    <message>
        <source>Data Management</source>
        <translation>데이터 관리</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>업데이트 중...</translation>
    </message>
    <message>
        <source>Update Data</source>
        <translation>데이터 업데이트</translation>
    </message>
    <message>
        <source>Game Art</source>
        <translation>게임 그림</translation>
    </message>
    <message>
        <source>Checks Community Dragon API for latest TFT data</source>
        <translation>Community Dragon API에서 최신 TFT 데이터를 확인합니다</translation>
    </message>
    <message>
        <source>Clear Local Storage</source>
        <translation>로컬 저장소 지우기</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>모두 초기화</translation>
    </message>
    <message>
        <source>Clears all local data and resets app state</source>
        <translation>모든 로컬 데이터를 지우고 앱 상태를 초기화합니다</translation>
    </message>
    <message>
        <source>Press ESC to close • Use arrow keys to navigate</source>
        <translation>ESC를 눌러 닫기 • 화살표 키로 이동</translation>
    </message>
    <message>
        <source>Qorvid is a fan-made tool, not endorsed by Riot Games. Teamfight Tactics, its names and art are trademarks of Riot Games, Inc.</source>
        <translation>Qorvid는 팬이 만든 도구이며 Riot Games의 보증을 받지 않았습니다. 전략적 팀 전투(Teamfight Tactics)와 그 이름, 그림은 Riot Games, Inc.의 상표입니다.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>열리는 곳</translation>
    </message>
    <message>
        <source>Hide when the game window loses focus</source>
        <translation>게임 창으로 포커스가 옮겨지면 숨기기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>StartAtLoginSwitch</name>
    <message>
        <source>Start at login</source>
        <translation>로그인 시 시작</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Tabs</source>
        <translation>탭</translation>
    </message>
</context>
<context>
    <name>TraitBody</name>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Breakpoints</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>챔피언</translation>
    </message>
</context>
</TS>
