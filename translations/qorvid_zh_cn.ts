<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Search for actions...</source>
        <translation>搜索操作...</translation>
    </message>
    <message>
        <source>Search for actions</source>
        <translation>搜索操作</translation>
    </message>
</context>
<context>
    <name>AnswerDetail</name>
    <message>
        <source>Back to search</source>
        <translation>返回搜索</translation>
    </message>
    <message>
        <source>Copy answer</source>
        <translation>复制答案</translation>
    </message>
</context>
<context>
    <name>AugmentBody</name>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Recommended Traits</source>
        <translation>推荐羁绊</translation>
    </message>
    <message>
        <source>Recommended Champions</source>
        <translation>推荐英雄</translation>
    </message>
    <message>
        <source>Recommended Items</source>
        <translation>推荐装备</translation>
    </message>
</context>
<context>
    <name>CelebrationCard</name>
    <message>
        <source>All done!</source>
        <translation>全部完成！</translation>
    </message>
    <message>
        <source>You&apos;ve mastered Qorvid basics</source>
        <translation>你已掌握 Qorvid 的基础用法</translation>
    </message>
</context>
<context>
    <name>ChampionBody</name>
    <message>
        <source>Unlockable</source>
        <translation>可解锁</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>%1 费</translation>
    </message>
    <message>
        <source>Ability: </source>
        <translation>技能：</translation>
    </message>
    <message>
        <source>Mana %1</source>
        <translation>法力值 %1</translation>
    </message>
    <message>
        <source>Unlock Conditions</source>
        <translation>解锁条件</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Recommended Items</source>
        <translation>推荐装备</translation>
    </message>
</context>
<context>
    <name>ChampionPortrait</name>
    <message>
        <source>Unlockable</source>
        <translation>可解锁</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>点击查看详情</translation>
    </message>
</context>
<context>
    <name>ChampionRow</name>
    <message>
        <source>Unlock Conditions</source>
        <translation>解锁条件</translation>
    </message>
</context>
<context>
    <name>ChecklistCard</name>
    <message>
        <source>Get Started with Qorvid</source>
        <translation>开始使用 Qorvid</translation>
    </message>
    <message>
        <source>Complete tasks to learn the basics</source>
        <translation>完成任务，学会基础用法</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> 已完成</translation>
    </message>
</context>
<context>
    <name>ChecklistLine</name>
    <message>
        <source>Mark as complete</source>
        <translation>标记为完成</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>CompBody</name>
    <message>
        <source>(Custom)</source>
        <translation>（自定义）</translation>
    </message>
    <message>
        <source>Team Composition</source>
        <translation>阵容</translation>
    </message>
    <message>
        <source>Copy Team Code</source>
        <translation>复制阵容码</translation>
    </message>
    <message>
        <source>Traits</source>
        <translation>羁绊</translation>
    </message>
    <message>
        <source>Carries</source>
        <translation>主C</translation>
    </message>
    <message>
        <source>Core Units</source>
        <translation>核心英雄</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>站位</translation>
    </message>
</context>
<context>
    <name>CompTierBadge</name>
    <message>
        <source>Tier %1</source>
        <translation>%1 级</translation>
    </message>
</context>
<context>
    <name>ConfirmQuestion</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DetailFrame</name>
    <message>
        <source>Back to search</source>
        <translation>返回搜索</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>复制代码</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filtering:</source>
        <translation>筛选：</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>清除筛选</translation>
    </message>
</context>
<context>
    <name>GameInfoBody</name>
    <message>
        <source>Tip:</source>
        <translation>提示：</translation>
    </message>
    <message>
        <source> A Champion Duplicator can create a champion even if the pool is empty.</source>
        <translation> 即使卡池中已经没有该英雄，英雄复制器也能复制出一个。</translation>
    </message>
</context>
<context>
    <name>GameLanguageSetting</name>
    <message>
        <source>Game Language: %1</source>
        <translation>游戏语言：%1</translation>
    </message>
</context>
<context>
    <name>ItemBody</name>
    <message>
        <source>Recipe</source>
        <translation>合成配方</translation>
    </message>
    <message>
        <source>Builds Into</source>
        <translation>可合成</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Recommended Holders</source>
        <translation>推荐携带者</translation>
    </message>
</context>
<context>
    <name>LoadingCard</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>Loading TFT data...</source>
        <translation>正在加载云顶之弈数据...</translation>
    </message>
</context>
<context>
    <name>NotificationHost</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>PaletteFooter</name>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>复制代码</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
</context>
<context>
    <name>PaletteScrollBar</name>
    <message>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Type a champion, then its items or an emblem</source>
        <translation>输入英雄，再输入其装备或纹章</translation>
    </message>
    <message>
        <source>Add to the board</source>
        <translation>添加到棋盘</translation>
    </message>
    <message>
        <source>Type a name and press Enter. 1, 2, 3 set stars; arrows select; Delete removes; Backspace in an empty field removes the last unit.</source>
        <translation>输入名称后按 Enter。1、2、3 设置星级；方向键选择；Delete 移除；输入框为空时 Backspace 移除最后一个单位。</translation>
    </message>
    <message>
        <source>Traits</source>
        <translation>羁绊</translation>
    </message>
    <message>
        <source>One more for</source>
        <translation>再差一个：</translation>
    </message>
    <message>
        <source>No code yet: the board is empty</source>
        <translation>还没有代码：棋盘是空的</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>Qorvid</name>
    <message>
        <source>Team code copied to clipboard!</source>
        <translation>阵容码已复制到剪贴板！</translation>
    </message>
    <message>
        <source>Team code copied!</source>
        <translation>阵容码已复制！</translation>
    </message>
    <message>
        <source>Could not open the page: no web browser answered</source>
        <translation>无法打开页面：没有浏览器响应</translation>
    </message>
    <message>
        <source>Answer copied</source>
        <translation>答案已复制</translation>
    </message>
    <message>
        <source>Build a board by keyboard, see its traits, copy its code</source>
        <translation>用键盘搭建棋盘，查看羁绊，复制代码</translation>
    </message>
    <message>
        <source>Browse all %1</source>
        <translation>浏览全部%1</translation>
    </message>
    <message>
        <source>Comps</source>
        <translation>阵容</translation>
    </message>
    <message>
        <source>Team Planner</source>
        <translation>阵容规划</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>英雄</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>装备</translation>
    </message>
    <message>
        <source>Traits</source>
        <translation>羁绊</translation>
    </message>
    <message>
        <source>Augments</source>
        <translation>强化符文</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>游戏信息</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Welcome to Qorvid! Start by exploring categories below.</source>
        <translation>欢迎使用 Qorvid！从下面的分类开始探索吧。</translation>
    </message>
    <message>
        <source>Saved data could not be read</source>
        <translation>无法读取已保存的数据</translation>
    </message>
    <message>
        <source>Saved data cannot be read</source>
        <translation>已保存的数据无法读取</translation>
    </message>
    <message>
        <source>Changes cannot be saved</source>
        <translation>无法保存更改</translation>
    </message>
    <message>
        <source>Last: %1</source>
        <translation>上次：%1</translation>
    </message>
    <message>
        <source>Update Data</source>
        <translation>更新数据</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从未</translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>昨天 %1</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>%1 • Updated %2</source>
        <translation>%1 • 更新于 %2</translation>
    </message>
    <message>
        <source>TFT Set %1 • Last updated: %2</source>
        <translation>云顶之弈 S%1 • 上次更新：%2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>TFT Set %1 • %2</source>
        <translation>云顶之弈 S%1 • %2</translation>
    </message>
    <message>
        <source>Press %1+Shift+I to toggle window</source>
        <translation>按 %1+Shift+I 显示或隐藏窗口</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On — %1 picture cached</source>
        <translation>开 — 已缓存 %1 张图片</translation>
    </message>
    <message>
        <source>On — %1 pictures cached</source>
        <translation>开 — 已缓存 %1 张图片</translation>
    </message>
    <message>
        <source>Local data cleared</source>
        <translation>本地数据已清除</translation>
    </message>
    <message>
        <source>Start at login could not be changed</source>
        <translation>无法更改登录时启动</translation>
    </message>
    <message>
        <source>Updating TFT data...</source>
        <translation>正在更新云顶之弈数据...</translation>
    </message>
    <message>
        <source>Data updated successfully!</source>
        <translation>数据更新成功！</translation>
    </message>
    <message>
        <source>Stored game data could not be read</source>
        <translation>无法读取已保存的游戏数据</translation>
    </message>
    <message>
        <source>Data update available</source>
        <translation>有可用的数据更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>RatingBadge</name>
    <message>
        <source>Rating %1</source>
        <translation>评分 %1</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Comp</source>
        <translation>重命名阵容</translation>
    </message>
    <message>
        <source>Enter a new name for this comp</source>
        <translation>为这个阵容输入新名称</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Comp name</source>
        <translation>阵容名称</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>RowButtons</name>
    <message>
        <source>Remove from favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>在浏览器中打开</translation>
    </message>
</context>
<context>
    <name>RowImage</name>
    <message>
        <source>Unlockable</source>
        <translation>可解锁</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Qorvid</source>
        <translation>Qorvid</translation>
    </message>
    <message>
        <source>Data Management</source>
        <translation>数据管理</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>更新中...</translation>
    </message>
    <message>
        <source>Update Data</source>
        <translation>更新数据</translation>
    </message>
    <message>
        <source>Game Art</source>
        <translation>游戏图片</translation>
    </message>
    <message>
        <source>Checks Community Dragon API for latest TFT data</source>
        <translation>从 Community Dragon API 获取最新的云顶之弈数据</translation>
    </message>
    <message>
        <source>Clear Local Storage</source>
        <translation>清除本地存储</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Clears all local data and resets app state</source>
        <translation>清除所有本地数据并重置应用状态</translation>
    </message>
    <message>
        <source>Press ESC to close • Use arrow keys to navigate</source>
        <translation>按 ESC 关闭 • 用方向键导航</translation>
    </message>
    <message>
        <source>Qorvid is a fan-made tool, not endorsed by Riot Games. Teamfight Tactics, its names and art are trademarks of Riot Games, Inc.</source>
        <translation>Qorvid 是粉丝制作的工具，未获 Riot Games 认可。云顶之弈（Teamfight Tactics）及其名称和美术作品是 Riot Games, Inc. 的商标。</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>打开位置</translation>
    </message>
    <message>
        <source>Hide when the game window loses focus</source>
        <translation>游戏窗口获得焦点时隐藏</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>StartAtLoginSwitch</name>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Tabs</source>
        <translation>标签页</translation>
    </message>
</context>
<context>
    <name>TraitBody</name>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Breakpoints</source>
        <translation>激活人数</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>英雄</translation>
    </message>
</context>
</TS>
